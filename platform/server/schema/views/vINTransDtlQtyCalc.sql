CREATE VIEW vINTransDtlQtyCalc AS
SELECT d.SiteID, d.Sys, d.LineNo, d.Qty AS QtyCalc, COALESCE(NULLIF(i.UnitID, ''), d.UnitID) AS UnitCalc
  FROM INTransDtl d
  LEFT JOIN INItem i ON i.ItemID = d.ItemID
