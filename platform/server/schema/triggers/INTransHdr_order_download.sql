-- A stored one-order document with an order number and no lines takes its lines from the order: a receipt
-- whose no-download flag is 0 the order's outstanding lines, a purchase return whose download flag is 1 the
-- lines still returnable. The routine decides; the triggers only tell it which header was stored.
CREATE TRIGGER INTransHdr_order_download_insert AFTER INSERT ON INTransHdr
WHEN coalesce(NEW.OrderNo, '') <> '' AND ((NEW.TransCode = 1 AND coalesce(NEW.CounterCOAID, 0) = 0)
                                       OR (NEW.TransCode = 2 AND coalesce(NEW.CounterCOAID, 0) = 1))
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
CREATE TRIGGER INTransHdr_order_download_update AFTER UPDATE ON INTransHdr
WHEN coalesce(NEW.OrderNo, '') <> '' AND ((NEW.TransCode = 1 AND coalesce(NEW.CounterCOAID, 0) = 0)
                                       OR (NEW.TransCode = 2 AND coalesce(NEW.CounterCOAID, 0) = 1))
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
