-- One row per document line that has lots, with the quantity of its lots; written over the lines' keys so
-- that a reader asking for one line or one document reads only its lots (see vSumINTransDtl).
CREATE VIEW vSumINTransLot AS
SELECT k.SiteID, k.Sys, k.LineNo,
       (SELECT SUM(l.Qty) FROM INTransLot l WHERE l.SiteID = k.SiteID AND l.Sys = k.Sys AND l.LineNo = k.LineNo) AS Qty
  FROM (SELECT DISTINCT SiteID, Sys, LineNo FROM INTransLot) AS k
