-- A document's net amount is the sum of its lines' net amounts, kept by the server whenever a line is
-- added, changed or removed.
CREATE TRIGGER INTransDtl_net_amount_insert AFTER INSERT ON INTransDtl
BEGIN
    UPDATE INTransHdr SET NetAmt = (SELECT COALESCE(SUM(NetAmt), 0) FROM INTransDtl
                                     WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys)
     WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
END;
CREATE TRIGGER INTransDtl_net_amount_update AFTER UPDATE OF NetAmt ON INTransDtl
BEGIN
    UPDATE INTransHdr SET NetAmt = (SELECT COALESCE(SUM(NetAmt), 0) FROM INTransDtl
                                     WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys)
     WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
END;
CREATE TRIGGER INTransDtl_net_amount_delete AFTER DELETE ON INTransDtl
BEGIN
    UPDATE INTransHdr SET NetAmt = (SELECT COALESCE(SUM(NetAmt), 0) FROM INTransDtl
                                     WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys)
     WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys;
END;
