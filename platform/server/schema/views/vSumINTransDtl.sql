CREATE VIEW vSumINTransDtl AS
SELECT SiteID, Sys, SUM(GrossAmt) AS GrossAmt, SUM(DiscAmt) AS DiscAmt, SUM(InvDiscAmt) AS InvDiscAmt,
       SUM(DiscAmt) + SUM(InvDiscAmt) - SUM(Rounding) AS DiscRnd, SUM(Taxable) AS Taxable,
       SUM(TaxAmt) AS TaxAmt, SUM(Rounding) AS Rounding, SUM(NetAmt) AS NetAmt, SUM(QT) AS ControlTotal,
       SUM(NetAmt) AS ApprovalAmount
  FROM INTransDtl
 GROUP BY SiteID, Sys
