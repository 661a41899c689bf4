-- A balance exists for every opening row and for every item, location and period a posted
-- movement touched.
CREATE VIEW vINItemBalance AS
SELECT ItemID, LocationID, PeriodID, BeginQty, InQty, OutQty, BeginQty + InQty - OutQty AS EndQty
  FROM (SELECT k.ItemID, k.LocationID, k.PeriodID, COALESCE(b.BeginQty, 0) AS BeginQty,
               (SELECT COALESCE(SUM(m.Qty), 0) FROM INStockMovement m
                 WHERE m.ItemID = k.ItemID AND m.LocationID = k.LocationID AND m.PeriodID = k.PeriodID
                   AND m.Qty > 0) AS InQty,
               (SELECT COALESCE(-SUM(m.Qty), 0) FROM INStockMovement m
                 WHERE m.ItemID = k.ItemID AND m.LocationID = k.LocationID AND m.PeriodID = k.PeriodID
                   AND m.Qty < 0) AS OutQty
          FROM (SELECT ItemID, LocationID, PeriodID FROM INItemBalance
                UNION
                SELECT ItemID, LocationID, PeriodID FROM INStockMovement) k
          LEFT JOIN INItemBalance b
            ON b.ItemID = k.ItemID AND b.LocationID = k.LocationID AND b.PeriodID = k.PeriodID)
