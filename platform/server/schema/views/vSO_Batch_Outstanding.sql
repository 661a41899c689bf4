CREATE VIEW vSO_Batch_Outstanding AS
SELECT h.SiteID, h.Sys, h.TRNo, h.TransCode, h.TRDate, h.NetAmt, h.ProjectID, h.EntityID
  FROM PSTransHdr h
 WHERE EXISTS (SELECT 1 FROM vSO_Outstanding o WHERE o.SiteID = h.SiteID AND o.Sys = h.Sys)
