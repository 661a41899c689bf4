-- A deleted document leaves nothing behind: its lines (and through them their own rows), its
-- approval rows and its remarks.
CREATE TRIGGER INTransHdr_children AFTER DELETE ON INTransHdr
BEGIN
    DELETE FROM INTransDtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys;
    DELETE FROM INTransHdrApproval WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys;
    DELETE FROM ZVAdditionalRemarks WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND App = 'IN';
END
