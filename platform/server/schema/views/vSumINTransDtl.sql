-- One row per document that has lines, with the sums of its lines. Written over the documents' keys with
-- one sum per column, so that a reader asking for one document (SiteID = ? AND Sys = ?) reads only that
-- document's lines: the engine cannot narrow a grouped select over text compared without case.
CREATE VIEW vSumINTransDtl AS
SELECT k.SiteID, k.Sys,
       (SELECT SUM(d.GrossAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS GrossAmt,
       (SELECT SUM(d.DiscAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS DiscAmt,
       (SELECT SUM(d.InvDiscAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS InvDiscAmt,
       (SELECT SUM(d.DiscAmt) + SUM(d.InvDiscAmt) - SUM(d.Rounding) FROM INTransDtl d
         WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS DiscRnd,
       (SELECT SUM(d.Taxable) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS Taxable,
       (SELECT SUM(d.TaxAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS TaxAmt,
       (SELECT SUM(d.Rounding) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS Rounding,
       (SELECT SUM(d.NetAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS NetAmt,
       (SELECT SUM(d.QT) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS ControlTotal,
       (SELECT SUM(d.NetAmt) FROM INTransDtl d WHERE d.SiteID = k.SiteID AND d.Sys = k.Sys) AS ApprovalAmount
  FROM (SELECT DISTINCT SiteID, Sys FROM INTransDtl) AS k
