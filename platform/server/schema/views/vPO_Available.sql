-- A drop shipment goes straight to the customer and never reaches the location.
CREATE VIEW vPO_Available AS
SELECT b.PeriodID, b.ItemID, b.LocationID,
       (SELECT COALESCE(SUM(o.QtyOutStanding), 0) FROM vSO_Outstanding o
         WHERE o.ItemID = b.ItemID AND o.LocationID = b.LocationID AND o.UseDropshipment = 0) AS QtyInOrder
  FROM vINItemBalance b
