-- Demo data: purchase orders and the documents already stored against them. DECIMAL values are
-- written as integer units of 10^-scale (DECIMAL(19,4) and DECIMAL(7,4): 12.5 is 125000).
-- Times are hundredths of a second after midnight plus one (10:00:00 is 3600001).
--
-- PO-2612-001 is partly received: of 100 BOX on line 1, GR1-2612-0001 (posted) took 40 and the
-- void GR1-2612-0002 another 10 that do not count; RT-2612-0001 (approved) gave 5 back.
-- PO-2612-002 is wholly outstanding; PO-2612-003 belongs to project PRJ-A and is partly received
-- by GRP-2612-0001 (approved); PO-2612-004 is a drop shipment. GR/MAN/001 is a hand-numbered
-- receipt without order, waiting for approval.

INSERT INTO PSTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TRNo, TrManualRef, TrManualRef2, TRDate, TrType, TransCode,
                        ProjectID, Expected_Dlv, Expected_Arv, SuppID, SuppShipTo, TOP_ID, TOP_Days, TaxCalc, DlvMtdID,
                        ShipToNote, HeaderNote, FooterNote, CurrencyID, XRPeriodTax, PriceID, Approved, Posted, Void_, Closed_,
                        String1, String2, String3, String4, Numeric1, Date1, NetAmt, Created_by) VALUES
    ('JKT', 1, 202612, 'PTA', 202612, 'PO-2612-001', 'Q-SK-2611-45', '', '2026-12-01', 'PO', 51,
     '', '2026-12-03', '2026-12-03', 'S001', 'S001-CKR', 'N30', 30, 'E', 'TRUCK',
     'Dock 3', 'December packaging order', 'Deliver in two lots', 'IDR', 202612, 'PL-LOCAL', 1, 0, 0, 0,
     'WHS', 'CC-100', '', '', 2, NULL, 22550000000, 'SUPER'),
    ('JKT', 2, 202612, 'PTA', 202612, 'PO-2612-002', 'Q-MB-2612-02', '', '2026-12-05', 'PO', 51,
     '', '2026-12-20', '2026-12-21', 'S002', '', 'N45', 45, 'E', 'TRUCK',
     '', 'Resin and labels for January', '', 'IDR', 202612, 'PL-LOCAL', 1, 0, 0, 0,
     'PRD', 'CC-200', '', '', 0, NULL, 136400000000, 'SUPER'),
    ('JKT', 3, 202612, 'PTA', 202612, 'PO-2612-003', 'GP-88231', 'PRJ-A/PO/7', '2026-12-08', 'PO', 51,
     'PRJ-A', '2027-01-05', '2027-01-10', 'S003', '', 'N30', 30, 'N', 'SEA',
     '', 'Valves for the new bottling hall', '', 'USD', 202612, 'PL-USD', 1, 0, 0, 0,
     'PRD', 'CC-100', '', '', 1, '2027-01-03', 26400000, 'SUPER'),
    ('JKT', 4, 202612, 'PTA', 202612, 'PD-2612-001', '', '', '2026-12-10', 'PODS', 51,
     '', '2026-12-12', '2026-12-12', 'S001', '', 'N30', 30, 'E', 'TRUCK',
     'Ship directly to the customer', '', '', 'IDR', 202612, 'PL-LOCAL', 1, 0, 0, 0,
     '', '', '', '', 0, NULL, 1925000000, 'SUPER'),
    ('JKT', 5, 202612, 'PTA', 202612, 'CO-2612-001', 'CUST-PO-551', '', '2026-12-12', 'CO', 50,
     '', '2026-12-20', '2026-12-20', '', '', 'N30', 30, 'E', 'TRUCK',
     '', 'Customer order for bottles', '', 'IDR', 202612, '', 1, 0, 0, 0,
     '', '', '', '', 0, NULL, 6600000000, 'SUPER'),
    ('SBY', 1, 202612, 'PTB', 202612, 'POS-2612-001', '', '', '2026-12-04', 'POS', 51,
     '', '2026-12-14', '2026-12-14', 'S002', '', 'N45', 45, 'E', 'TRUCK',
     '', 'Bottles for Surabaya', '', 'IDR', 202612, '', 1, 0, 0, 0,
     '', '', '', '', 0, NULL, 3300000000, 'SUPER');

INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, QT, UnitID, Qty, Qty2, Description, Remarks,
                        Length_, Width_, Height, Diameter, UnitPrice, DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5,
                        GrossAmt, DiscAmt, Taxable, TaxAmt, NetAmt, TaxGroupID, LineType, String1, String2, String3, String4,
                        Numeric1, Closed_) VALUES
    ('JKT', 1, 1, 51, 'BTL-500', 'JKT-A01', '', 1000000, 'BOX', 12000000, NULL, 'PET bottle 500 ml, clear', 'Clear PET only',
     0, 0, 0, 0, 175000000, 0, 0, 0, 0, 0, 0, 17500000000, 0, 17500000000, 1750000000, 19250000000, 'VAT10', 'N',
     'B-2612-01', '', '', '', 0, 0),
    ('JKT', 1, 2, 51, 'CAP-28', 'JKT-A01', '', 500000, 'BOX', 6000000, NULL, 'Screw cap 28 mm, blue', '',
     0, 0, 0, 0, 60000000, 0, 0, 0, 0, 0, 0, 3000000000, 0, 3000000000, 300000000, 3300000000, 'VAT10', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 2, 1, 51, 'RESIN-PET', 'JKT-A01', '', 5000000, 'KG', 5000000, NULL, 'PET resin grade A', 'Big bags of 500 kg',
     0, 0, 0, 0, 210000000, 0, 0, 0, 0, 0, 0, 105000000000, 0, 105000000000, 10500000000, 115500000000, 'VAT10', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 2, 2, 51, 'LBL-ROLL', 'JKT-B01', '', 200000, 'PCS', 200000, NULL, 'Label roll, 500 labels', '',
     0, 0, 0, 0, 950000000, 0, 0, 0, 0, 0, 0, 19000000000, 0, 19000000000, 1900000000, 20900000000, 'VAT10', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 3, 1, 51, 'VALVE-US', 'JKT-A01', 'PRJ-A', 2000000, 'PCS', 2000000, NULL, 'Pressure valve 1/2 inch', '',
     0, 0, 0, 0, 125000, 0, 0, 0, 0, 0, 0, 25000000, 0, 25000000, 0, 25000000, 'NOTAX', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 3, 2, 51, 'RESIN-PET', 'JKT-A01', 'PRJ-A', 1000000, 'KG', 1000000, NULL, 'PET resin grade A', 'Trial batch',
     0, 0, 0, 0, 14000, 0, 0, 0, 0, 0, 0, 1400000, 0, 1400000, 0, 1400000, 'NOTAX', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 4, 1, 51, 'BTL-500', 'JKT-A01', '', 100000, 'BOX', 1200000, NULL, 'PET bottle 500 ml, clear', '',
     0, 0, 0, 0, 175000000, 0, 0, 0, 0, 0, 0, 1750000000, 0, 1750000000, 175000000, 1925000000, 'VAT10', 'N',
     '', '', '', '', 0, 0),
    ('JKT', 5, 1, 50, 'BTL-500', 'JKT-A01', '', 2400000, 'PCS', 2400000, NULL, 'PET bottle 500 ml, clear', '',
     0, 0, 0, 0, 25000000, 0, 0, 0, 0, 0, 0, 6000000000, 0, 6000000000, 600000000, 6600000000, 'VAT10', 'N',
     '', '', '', '', 0, 0),
    ('SBY', 1, 1, 51, 'BTL-500', 'SBY-A01', '', 2000000, 'PCS', 2000000, NULL, 'PET bottle 500 ml, clear', '',
     0, 0, 0, 0, 15000000, 0, 0, 0, 0, 0, 0, 3000000000, 0, 3000000000, 300000000, 3300000000, 'VAT10', 'N',
     '', '', '', '', 0, 0);

INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrManualRef2, TrDate, TrTime, TrType,
                        TransCode, ProjectID, Expected_Dlv, Expected_Arv, SuppID, TOP_ID, TOP_Days, TaxCalc, DlvMtdID,
                        ShipToNote, HeaderNote, FooterNote, Created_by, Changed_by, Approved, XRPeriodTax, CurrencyID, Posted,
                        PriceID, DiscPct_, CounterCOAID, InvoiceNo, OrderNo, Printed, Void_, String1, String2,
                        Numeric1, InvDiscChanged, NetAmt, ControlTotal, SuppShipTo, Saved_, Date1) VALUES
    ('JKT', 101, 202612, 'PTA', 202612, 'GR1-2612-0001', 'SJ-88121', '', '2026-12-03', 3600001, 'RCV1',
     1, '', '2026-12-03', '2026-12-03', 'S001', 'N30', 30, 'E', 'TRUCK',
     '', 'First lot of PO-2612-001', '', 'CLERK', 'CLERK', 1, 202612, 'IDR', 1,
     '', 0, 0, '', 'PO-2612-001', 1, 0, 'WHS', 'CC-100',
     2, 0, 11000000000, 900000, 'S001-CKR', 1, NULL),
    ('JKT', 102, 202612, 'PTA', 202612, 'GR1-2612-0002', 'SJ-88135', '', '2026-12-04', 5400001, 'RCV1',
     1, '', '2026-12-04', '2026-12-04', 'S001', 'N30', 30, 'E', 'TRUCK',
     '', 'Entered twice by mistake', '', 'CLERK', 'CLERK', 0, 202612, 'IDR', 0,
     '', 0, 0, '', 'PO-2612-001', 0, 1, 'WHS', 'CC-100',
     0, 0, 1925000000, 100000, '', 1, NULL),
    ('JKT', 103, 202612, 'PTA', 202612, 'GRP-2612-0001', 'GP-DO-5531', 'PRJ-A/GR/1', '2026-12-15', 4320001, 'RCVP',
     1, 'PRJ-A', '2026-12-15', '2026-12-15', 'S003', 'N30', 30, 'N', 'SEA',
     '', 'First valves for PRJ-A', '', 'CLERK', 'CLERK', 1, 202612, 'USD', 0,
     '', 0, 0, '', '', 0, 0, 'PRD', 'CC-100',
     1, 0, 10000000, 800000, '', 1, '2026-12-12'),
    ('JKT', 104, 202612, 'PTA', 202612, 'GR/MAN/001', 'MB-7712', '', '2026-12-18', 3960001, 'RCVM',
     1, '', '2026-12-18', '2026-12-18', 'S002', 'N45', 45, 'E', 'TRUCK',
     '', 'Spot purchase of resin', '', 'CLERK', 'CLERK', 0, 202612, 'IDR', 0,
     'PL-LOCAL', 0, 0, '', '', 0, 0, 'PRD', 'CC-200',
     0, 0, 5890500000, 255000, 'S002-SBY', 1, NULL),
    ('JKT', 201, 202612, 'PTA', 202612, 'RT-2612-0001', 'RET-001', '', '2026-12-10', 5040001, 'RTN1',
     2, '', '2026-12-10', '2026-12-10', 'S001', 'N30', 30, 'E', 'TRUCK',
     '', 'Dented cartons sent back', '', 'CLERK', 'SUPER', 1, 202612, 'IDR', 0,
     '', 0, 0, '', '', 0, 0, 'WHS', 'CC-100',
     0, 0, 962500000, 50000, '', 1, NULL);

INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, Barcode, PeriodID, LocationID, ProjectID, QT, UnitID, Qty, Qty2,
                        Description, Remarks, UnitPrice, DiscPct_, GrossAmt, DiscAmt, Taxable, TaxAmt, Rounding, NetAmt,
                        OrderNo, OrderLineNo, InvDiscAmt, LineType, Minus_, String1, COGSUnit, COGSUnit2,
                        ShippingUnit, ShippingQty, ReasonID, Changed_by) VALUES
    ('JKT', 101, 1, 1, 'BTL-500', '8991001000017', 202612, 'JKT-A01', '', 400000, 'BOX', 4800000, 0,
     'PET bottle 500 ml, clear', 'Clear PET only', 175000000, 0, 7000000000, 0, 7000000000, 700000000, 0, 7700000000,
     'PO-2612-001', 1, 0, 'N', 0, 'B-2612-01', 14583333, 0, 'BOX', 400000, 0, 'CLERK'),
    ('JKT', 101, 2, 1, 'CAP-28', '8991001000024', 202612, 'JKT-A01', '', 500000, 'BOX', 6000000, 0,
     'Screw cap 28 mm, blue', '', 60000000, 0, 3000000000, 0, 3000000000, 300000000, 0, 3300000000,
     'PO-2612-001', 2, 0, 'N', 0, '', 5000000, 0, 'BOX', 500000, 0, 'CLERK'),
    ('JKT', 102, 1, 1, 'BTL-500', '8991001000017', 202612, 'JKT-A01', '', 100000, 'BOX', 1200000, 0,
     'PET bottle 500 ml, clear', '', 175000000, 0, 1750000000, 0, 1750000000, 175000000, 0, 1925000000,
     'PO-2612-001', 1, 0, 'N', 0, '', 0, 0, 'BOX', 100000, 0, 'CLERK'),
    ('JKT', 103, 1, 1, 'VALVE-US', '0012345000059', 202612, 'JKT-A01', 'PRJ-A', 800000, 'PCS', 800000, 0,
     'Pressure valve 1/2 inch', '', 125000, 0, 10000000, 0, 10000000, 0, 0, 10000000,
     'PO-2612-003', 1, 0, 'N', 0, '', 0, 0, 'PCS', 800000, 0, 'CLERK'),
    ('JKT', 104, 1, 1, 'RESIN-PET', '8991001000031', 202612, 'JKT-A01', '', 255000, 'KG', 255000, 0,
     'PET resin grade A', '', 210000000, 0, 5355000000, 0, 5355000000, 535500000, 0, 5890500000,
     '', 0, 0, 'N', 0, '', 0, 0, 'KG', 255000, 0, 'CLERK'),
    ('JKT', 201, 1, 2, 'BTL-500', '8991001000017', 202612, 'JKT-A01', '', 50000, 'BOX', 600000, 0,
     'PET bottle 500 ml, clear', 'Dented cartons', 175000000, 0, 875000000, 0, 875000000, 87500000, 0, 962500000,
     'PO-2612-001', 1, 0, 'N', 0, '', 14583333, 0, 'BOX', 50000, 1, 'SUPER');

INSERT INTO INTransTaxDtl (SiteID, Sys, LineNo, TaxTypeID, TaxAmt) VALUES
    ('JKT', 101, 1, 'VAT', 700000000),
    ('JKT', 101, 2, 'VAT', 300000000),
    ('JKT', 102, 1, 'VAT', 175000000),
    ('JKT', 104, 1, 'VAT', 535500000),
    ('JKT', 201, 1, 'VAT', 87500000);

INSERT INTO INTransLot (SiteID, Sys, LineNo, LotID, QT, LocationID, PeriodID, ItemID, TransCode, Expired, UniqueID1, UniqueID2,
                        UnitID, Qty, ManualRef, Remarks) VALUES
    ('JKT', 103, 1, 'VLV-2612-A', 500000, 'JKT-A01', 202612, 'VALVE-US', 1, NULL, 'GP-SN-10001', 'GP-SN-10050',
     'PCS', 500000, 'GP-DO-5531', ''),
    ('JKT', 103, 1, 'VLV-2612-B', 300000, 'JKT-A01', 202612, 'VALVE-US', 1, NULL, 'GP-SN-10051', 'GP-SN-10080',
     'PCS', 300000, 'GP-DO-5531', ''),
    ('JKT', 104, 1, 'LOT-R-2612A', 255000, 'JKT-A01', 202612, 'RESIN-PET', 1, '2027-12-31', 'SUP-LOT-7781', '',
     'KG', 255000, 'MB-7712', 'One big bag');
INSERT INTO INTransLotDtl (SiteID, Sys, LineNo, LotID, DtlID, Qty) VALUES
    ('JKT', 104, 1, 'LOT-R-2612A', 'BAG-01', 255000);

-- Approval rows as the server made them: two approvers in turn for amounts up to 10 million.
INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, ApprovedDate) VALUES
    ('JKT', 101, 1, 'APPROVER', 1, 1, '2026-12-03'),
    ('JKT', 101, 2, 'SUPER', 1, 2, '2026-12-03'),
    ('JKT', 102, 1, 'APPROVER', 0, 1, NULL),
    ('JKT', 102, 2, 'SUPER', 0, 2, NULL),
    ('JKT', 103, 1, 'APPROVER', 1, 1, '2026-12-15'),
    ('JKT', 103, 2, 'SUPER', 1, 2, '2026-12-15'),
    ('JKT', 104, 1, 'APPROVER', 0, 1, NULL),
    ('JKT', 104, 2, 'SUPER', 0, 2, NULL),
    ('JKT', 201, 1, 'SUPER', 1, 1, '2026-12-10');

INSERT INTO INReturnDtl (SiteID, Sys, LineNo, ShipmentNo, ShipmentLineNo, QT, Qty, COGSUnit, COGSUnit2) VALUES
    ('JKT', 201, 1, 'GR1-2612-0001', 1, 50000, 600000, 14583333, 0);

INSERT INTO ZVAdditionalRemarks (SiteID, Sys, App, Number, Remarks) VALUES
    ('JKT', 101, 'IN', 1, 'Two cartons dented on arrival; accepted after inspection.'),
    ('JKT', 201, 'IN', 1, 'Supplier collects the dented cartons with the next delivery.');
INSERT INTO ZVAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) VALUES
    ('JKT', 1, 1, 'PS', 1, 'Deliver to dock 3, mornings only.'),
    ('JKT', 101, 1, 'IN', 1, 'Deliver to dock 3, mornings only.');

-- What posting GR1-2612-0001 left behind: stock movements and its journal (not yet posted in G/L).
INSERT INTO INStockMovement (SiteID, Sys, LineNo, TransCode, TrNo, TrDate, PeriodID, ItemID, LocationID, Qty, Value) VALUES
    ('JKT', 101, 1, 1, 'GR1-2612-0001', '2026-12-03', 202612, 'BTL-500', 'JKT-A01', 4800000, 7000000000),
    ('JKT', 101, 2, 1, 'GR1-2612-0001', '2026-12-03', 202612, 'CAP-28', 'JKT-A01', 6000000, 3000000000);
INSERT INTO GLTrHdr (SiteID, Sys, TrNo, TrDate, PeriodID, EntityID, JournalType, Module, Description, Posted) VALUES
    ('JKT', 101, 'GR1-2612-0001', '2026-12-03', 202612, 'PTA', 'IN', 'IN', 'Goods receipt GR1-2612-0001', 0);
INSERT INTO GLJournal (SiteID, Sys, LineNo, COAID, Debit, Credit, Remarks) VALUES
    ('JKT', 101, 1, 1301, 10000000000, 0, 'Inventory'),
    ('JKT', 101, 2, 2101, 0, 10000000000, 'Accrued purchases');
