-- What non-void receipts (code 1) took in and non-void returns (code 2) gave back on each line of a
-- non-void purchase order (code 51). A document line in another unit than the order line counts
-- in the order unit through the order line's own QT/Qty ratio.
CREATE VIEW vPOLineBalance AS
SELECT h.SiteID, h.Sys, h.TRNo, h.TRDate, h.TrManualRef AS TRManualRef, h.TrManualRef2 AS TRManualRef2,
       h.TrType, h.TaxCalc, h.EntityID, h.CurrencyID, h.SuppID, h.TOP_ID,
       CASE WHEN COALESCE(h.Closed_, 0) = 1 OR COALESCE(d.Closed_, 0) = 1 THEN 1 ELSE 0 END AS Closed,
       COALESCE(t.UseDropShipment, 0) AS UseDropshipment,
       d.LineNo, h.TransCode, d.ItemID, d.Description, d.Remarks,
       COALESCE(NULLIF(d.ProjectID, ''), h.ProjectID) AS ProjectID,
       d.LocationID, d.LineType, d.UnitID, COALESCE(i.UnitID, d.UnitID) AS QtyUnit, d.QT, d.Qty,
       (SELECT COALESCE(SUM(CASE WHEN r.UnitID = d.UnitID THEN r.QT
                                 WHEN d.Qty = 0 THEN 0
                                 ELSE CAST(ROUND(r.Qty * 1.0 * d.QT / d.Qty) AS INTEGER) END), 0)
          FROM INTransDtl r JOIN INTransHdr rh ON rh.SiteID = r.SiteID AND rh.Sys = r.Sys
         WHERE rh.TransCode = 1 AND COALESCE(rh.Void_, 0) <> 1
           AND r.OrderNo = h.TRNo AND r.OrderLineNo = d.LineNo) AS QTReceived,
       (SELECT COALESCE(SUM(r.Qty), 0)
          FROM INTransDtl r JOIN INTransHdr rh ON rh.SiteID = r.SiteID AND rh.Sys = r.Sys
         WHERE rh.TransCode = 1 AND COALESCE(rh.Void_, 0) <> 1
           AND r.OrderNo = h.TRNo AND r.OrderLineNo = d.LineNo) AS QtyReceived,
       (SELECT COALESCE(SUM(CASE WHEN r.UnitID = d.UnitID THEN r.QT
                                 WHEN d.Qty = 0 THEN 0
                                 ELSE CAST(ROUND(r.Qty * 1.0 * d.QT / d.Qty) AS INTEGER) END), 0)
          FROM INTransDtl r JOIN INTransHdr rh ON rh.SiteID = r.SiteID AND rh.Sys = r.Sys
         WHERE rh.TransCode = 2 AND COALESCE(rh.Void_, 0) <> 1
           AND r.OrderNo = h.TRNo AND r.OrderLineNo = d.LineNo) AS QTReturned,
       (SELECT COALESCE(SUM(r.Qty), 0)
          FROM INTransDtl r JOIN INTransHdr rh ON rh.SiteID = r.SiteID AND rh.Sys = r.Sys
         WHERE rh.TransCode = 2 AND COALESCE(rh.Void_, 0) <> 1
           AND r.OrderNo = h.TRNo AND r.OrderLineNo = d.LineNo) AS QtyReturned,
       d.Length_, d.Width_, d.Height, d.Diameter, d.UnitPrice,
       d.DiscPct_, d.DiscPct, d.DiscPct2, d.DiscPct3, d.DiscPct4, d.DiscPct5, d.DiscAmt
  FROM PSTransHdr h
  JOIN PSTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys
  LEFT JOIN INItem i ON i.ItemID = d.ItemID
  LEFT JOIN ZVTRType t ON t.TrType = h.TrType
 WHERE h.TransCode = 51 AND COALESCE(h.Void_, 0) <> 1
