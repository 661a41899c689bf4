CREATE VIEW vStockNet AS
SELECT a.PeriodID, a.ItemID, a.LocationID, a.QtyAvailable + p.QtyInOrder AS NetStock
  FROM vSO_Available a
  JOIN vPO_Available p ON p.PeriodID = a.PeriodID AND p.ItemID = a.ItemID AND p.LocationID = a.LocationID
