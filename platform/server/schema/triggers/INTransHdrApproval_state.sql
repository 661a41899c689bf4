-- The header's approved flag follows its approval rows: whenever a row is added, marked or dropped the
-- server derives the flag again. A posted or void document keeps the flag it has.
-- The state is derived once per row, in the FROM, and used both to compare and to set.
CREATE TRIGGER INTransHdrApproval_state_insert AFTER INSERT ON INTransHdrApproval
BEGIN
    UPDATE INTransHdr SET Approved = state.derived
      FROM (SELECT IN_ApprovalState(NEW.SiteID, NEW.Sys) AS derived) AS state
     WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys AND coalesce(Posted, 0) <> 1 AND coalesce(Void_, 0) <> 1
       AND (coalesce(Approved, 0) = 1) <> (state.derived = 1);
END;
CREATE TRIGGER INTransHdrApproval_state_update AFTER UPDATE ON INTransHdrApproval
BEGIN
    UPDATE INTransHdr SET Approved = IN_ApprovalState(SiteID, Sys)
     WHERE ((SiteID = NEW.SiteID AND Sys = NEW.Sys) OR (SiteID = OLD.SiteID AND Sys = OLD.Sys))
       AND coalesce(Posted, 0) <> 1 AND coalesce(Void_, 0) <> 1
       AND (coalesce(Approved, 0) = 1) <> (IN_ApprovalState(SiteID, Sys) = 1);
END;
CREATE TRIGGER INTransHdrApproval_state_delete AFTER DELETE ON INTransHdrApproval
BEGIN
    UPDATE INTransHdr SET Approved = state.derived
      FROM (SELECT IN_ApprovalState(OLD.SiteID, OLD.Sys) AS derived) AS state
     WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND coalesce(Posted, 0) <> 1 AND coalesce(Void_, 0) <> 1
       AND (coalesce(Approved, 0) = 1) <> (state.derived = 1);
END;
