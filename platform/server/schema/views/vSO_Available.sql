-- Customer orders carry transaction code 50; what they ask for is held back from the stock on hand.
CREATE VIEW vSO_Available AS
SELECT PeriodID, ItemID, LocationID, QtyOnHand, QtyInOrder, QtyOnHand - QtyInOrder AS QtyAvailable, QtyUnit
  FROM (SELECT b.PeriodID, b.ItemID, b.LocationID, b.EndQty AS QtyOnHand,
               (SELECT COALESCE(SUM(d.Qty), 0)
                  FROM PSTransDtl d JOIN PSTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys
                 WHERE h.TransCode = 50 AND COALESCE(h.Void_, 0) <> 1 AND COALESCE(h.Closed_, 0) <> 1
                   AND COALESCE(d.Closed_, 0) <> 1 AND d.ItemID = b.ItemID AND d.LocationID = b.LocationID)
                   AS QtyInOrder,
               COALESCE(i.UnitID, '') AS QtyUnit
          FROM vINItemBalance b
          LEFT JOIN INItem i ON i.ItemID = b.ItemID)
