-- A document line takes its lots, taxes, FIFO layers, remarks and return links with it, so that no
-- link keeps a receipt counted as returned after the return line is gone.
CREATE TRIGGER INTransDtl_children AFTER DELETE ON INTransDtl
BEGIN
    DELETE FROM INTransLot WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
    DELETE FROM INTransLotDtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
    DELETE FROM INTransTaxDtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
    DELETE FROM INTransFIFODtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
    DELETE FROM INReturnDtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
    DELETE FROM ZVAdditionalRemarksDetail
     WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo AND App = 'IN';
END
