CREATE VIEW vSO_Outstanding AS
SELECT TRNo, TRDate, SiteID, Sys, TRManualRef, TRManualRef2, TaxCalc, EntityID, LineNo, TransCode,
       ItemID, Description, Remarks, ProjectID, CurrencyID, SuppID, TOP_ID, UnitID,
       QT - QTReceived AS QTOutStanding, Qty - QtyReceived AS QtyOutStanding, QtyUnit, UseDropshipment,
       LocationID, LineType, QT, Qty, Length_, Width_, Height, Diameter, UnitPrice,
       DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt
  FROM vPOLineBalance
 WHERE Closed = 0 AND Qty - QtyReceived > 0
