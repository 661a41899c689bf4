CREATE VIEW vProjectItems AS
SELECT p.ProjectID, p.ItemID, COALESCE(i.Description, '') AS Description, p.BudgetQty
  FROM ZVProjectItem p
  LEFT JOIN INItem i ON i.ItemID = p.ItemID
