CREATE VIEW vSO_Outstanding2 AS
SELECT TRNo, LineNo, TransCode, SiteID, Sys, ItemID, ProjectID, UnitID, UnitPrice, QT, Qty,
       QT - QTReceived AS QTOutStanding, Qty - QtyReceived AS QtyOutStanding,
       DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt
  FROM vPOLineBalance
