-- Only posted receipts brought goods into stock at a known cost.
CREATE VIEW vReceipt AS
SELECT h.TrNo AS TRNo, h.TrDate, d.LineNo, d.ItemID, d.QT, d.UnitID, d.Qty, d.COGSUnit,
       d.COGSUnit2 AS COGSunit2, d.LocationID, d.SiteID, d.Sys, h.EntityID, h.PeriodID, h.SuppID
  FROM INTransDtl d
  JOIN INTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys
 WHERE h.TransCode = 1 AND COALESCE(h.Void_, 0) <> 1 AND h.Posted = 1 AND d.LineType <> 'T'
