-- A stored one-order receipt with an order number, no lines and the no-download flag 0 gets the order's
-- outstanding lines. The routine decides; the triggers only tell it which header was stored.
CREATE TRIGGER INTransHdr_order_download_insert AFTER INSERT ON INTransHdr
WHEN coalesce(NEW.CounterCOAID, 0) = 0 AND coalesce(NEW.OrderNo, '') <> '' AND NEW.TransCode = 1
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
CREATE TRIGGER INTransHdr_order_download_update AFTER UPDATE ON INTransHdr
WHEN coalesce(NEW.CounterCOAID, 0) = 0 AND coalesce(NEW.OrderNo, '') <> '' AND NEW.TransCode = 1
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
-- A stored one-order purchase return with an order number, no lines and the download flag 1 gets the
-- order's lines that are still returnable.
CREATE TRIGGER INTransHdr_return_download_insert AFTER INSERT ON INTransHdr
WHEN coalesce(NEW.CounterCOAID, 0) = 1 AND coalesce(NEW.OrderNo, '') <> '' AND NEW.TransCode = 2
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
CREATE TRIGGER INTransHdr_return_download_update AFTER UPDATE ON INTransHdr
WHEN coalesce(NEW.CounterCOAID, 0) = 1 AND coalesce(NEW.OrderNo, '') <> '' AND NEW.TransCode = 2
BEGIN
    SELECT IN_DownloadOrderLines(NEW.SiteID, NEW.Sys);
END;
