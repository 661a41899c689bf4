CREATE VIEW vSumINTransLot AS
SELECT SiteID, Sys, LineNo, SUM(Qty) AS Qty
  FROM INTransLot
 GROUP BY SiteID, Sys, LineNo
