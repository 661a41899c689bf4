-- The printed documents behind the print buttons. Print and Preview of a receipt (3000001) and of a
-- purchase return (3000006) print the full note; the further prints take their document from parameter
-- rows, since the report component is given no document for them.
UPDATE ZVReportID SET ReportFile = 'reports/in_receiving_note.rpt' WHERE ReportID IN ('3000001', '3000001R');
UPDATE ZVReportID SET ReportFile = 'reports/in_purchase_return_note.rpt' WHERE ReportID IN ('3000006', '3000006R');

-- Kinds: "S" a system value named by Value, "E" an expression over the names the list binds, "U" the value as
-- it stands (a day number for the type "Date").
INSERT INTO ZV_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value) VALUES
    ('3000001', 'PrintDate', 'Date', 'S', 'Today'),
    ('3000001', 'PrintedBy', 'String', 'S', 'CurrentLogin'),
    ('3000003', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000003', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000004', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000004', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000005', 'EndDate', 'Date', 'S', 'EndDate'),
    ('3000005', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000005', 'StartDate', 'Date', 'S', 'StartDate'),
    ('3000005', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000006', 'PrintDate', 'Date', 'S', 'Today'),
    ('3000006', 'PrintedBy', 'String', 'S', 'CurrentLogin'),
    ('3000008', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000008', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000009', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000009', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000010', 'EndDate', 'Date', 'S', 'EndDate'),
    ('3000010', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000010', 'StartDate', 'Date', 'S', 'StartDate'),
    ('3000010', 'Sys', 'Long', 'E', 'INT4:Sys');
