CREATE VIEW vReturn_PS AS
SELECT TRNo, TRDate, SiteID, Sys, TRManualRef, TRManualRef2, TaxCalc, EntityID, LineNo, TransCode,
       ItemID, Description, Remarks, ProjectID, CurrencyID, SuppID, TOP_ID, UnitID,
       QTReceived - QTReturned AS QTShipped, QtyReceived - QtyReturned AS QtyShipped, QtyUnit,
       QTReceived, QtyReceived, QTReturned, QtyReturned, LocationID, LineType, QT, Qty,
       Length_, Width_, Height, Diameter, UnitPrice,
       DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt
  FROM vPOLineBalance
 WHERE QtyReceived - QtyReturned > 0
