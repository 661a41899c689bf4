CREATE VIEW vReturn_PS2 AS
SELECT TRNo, LineNo, TransCode, SiteID, Sys, ItemID, UnitID, UnitPrice, QT, Qty,
       QTReceived - QTReturned AS QTReturnable, QtyReceived - QtyReturned AS QtyReturnable,
       DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt
  FROM vPOLineBalance
 WHERE QtyReceived > 0
