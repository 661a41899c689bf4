CREATE VIEW vSO_Batch_Shipped AS
SELECT h.SiteID, h.Sys, h.TRNo, h.TRDate, h.TransCode, h.ProjectID, h.EntityID
  FROM PSTransHdr h
 WHERE EXISTS (SELECT 1 FROM vReturn_PS r WHERE r.SiteID = h.SiteID AND r.Sys = h.Sys)
