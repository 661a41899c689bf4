-- Demo data: company set-up. DECIMAL values are written as integer units of 10^-scale
-- (DECIMAL(19,4) and DECIMAL(7,4): 12.5 is 125000). Dates are 'yyyy-mm-dd'.

INSERT INTO ZVEntity (EntityID, Name_, CurrencyID, SysErrorCOA) VALUES
    ('PTA', 'PT Arta Niaga', 'IDR', 9001),
    ('PTB', 'PT Bumi Sentosa', 'IDR', 9002);

INSERT INTO ZVSite (SiteID, Name_, EntityID) VALUES
    ('JKT', 'Jakarta Main Warehouse', 'PTA'),
    ('SBY', 'Surabaya Branch', 'PTB');

INSERT INTO ZVYear (YearID, Description, StartDate, EndDate) VALUES
    (2026, 'Fiscal year 2026', '2026-01-01', '2026-12-31'),
    (2027, 'Fiscal year 2027', '2027-01-01', '2027-12-31');

-- Up to October 2026 finally closed (2), November closed (1), December 2026 current and open.
INSERT INTO ZVPeriod (PeriodID, YearID, Description, StartDate, EndDate, Status) VALUES
    (202601, 2026, 'January 2026', '2026-01-01', '2026-01-31', 2),
    (202602, 2026, 'February 2026', '2026-02-01', '2026-02-28', 2),
    (202603, 2026, 'March 2026', '2026-03-01', '2026-03-31', 2),
    (202604, 2026, 'April 2026', '2026-04-01', '2026-04-30', 2),
    (202605, 2026, 'May 2026', '2026-05-01', '2026-05-31', 2),
    (202606, 2026, 'June 2026', '2026-06-01', '2026-06-30', 2),
    (202607, 2026, 'July 2026', '2026-07-01', '2026-07-31', 2),
    (202608, 2026, 'August 2026', '2026-08-01', '2026-08-31', 2),
    (202609, 2026, 'September 2026', '2026-09-01', '2026-09-30', 2),
    (202610, 2026, 'October 2026', '2026-10-01', '2026-10-31', 2),
    (202611, 2026, 'November 2026', '2026-11-01', '2026-11-30', 1),
    (202612, 2026, 'December 2026', '2026-12-01', '2026-12-31', 0),
    (202701, 2027, 'January 2027', '2027-01-01', '2027-01-31', 0),
    (202702, 2027, 'February 2027', '2027-02-01', '2027-02-28', 0),
    (202703, 2027, 'March 2027', '2027-03-01', '2027-03-31', 0),
    (202704, 2027, 'April 2027', '2027-04-01', '2027-04-30', 0),
    (202705, 2027, 'May 2027', '2027-05-01', '2027-05-31', 0),
    (202706, 2027, 'June 2027', '2027-06-01', '2027-06-30', 0),
    (202707, 2027, 'July 2027', '2027-07-01', '2027-07-31', 0),
    (202708, 2027, 'August 2027', '2027-08-01', '2027-08-31', 0),
    (202709, 2027, 'September 2027', '2027-09-01', '2027-09-30', 0),
    (202710, 2027, 'October 2027', '2027-10-01', '2027-10-31', 0),
    (202711, 2027, 'November 2027', '2027-11-01', '2027-11-30', 0),
    (202712, 2027, 'December 2027', '2027-12-01', '2027-12-31', 0);

INSERT INTO ZVCurrency (CurrencyID, Description, Base_) VALUES
    ('IDR', 'Indonesian Rupiah', 1),
    ('USD', 'US Dollar', 0);

-- Commercial and tax rate periods share their IDs and dates.
INSERT INTO ZVXRPeriod (PeriodID, DATE1, DATE2, XRTYPE) VALUES
    (202611, '2026-11-01', '2026-11-30', 'COM'),
    (202612, '2026-12-01', '2026-12-31', 'COM'),
    (202701, '2027-01-01', '2027-01-31', 'COM');
INSERT INTO ZVXRPeriodTax (PeriodID, DATE1, DATE2, XRTYPE) VALUES
    (202611, '2026-11-01', '2026-11-30', 'TAX'),
    (202612, '2026-12-01', '2026-12-31', 'TAX'),
    (202701, '2027-01-01', '2027-01-31', 'TAX');

INSERT INTO ZVXRate (PeriodID, CurrencyID, CurrencyID2, Rate, StdRate) VALUES
    (202611, 'IDR', 'IDR', 1.0, 1.0),
    (202611, 'IDR', 'USD', 15720.0, 15700.0),
    (202612, 'IDR', 'IDR', 1.0, 1.0),
    (202612, 'IDR', 'USD', 15850.0, 15800.0),
    (202701, 'IDR', 'IDR', 1.0, 1.0),
    (202701, 'IDR', 'USD', 15910.0, 15900.0);

INSERT INTO ZVTOPID (TOP_ID, Description, Days) VALUES
    ('COD', 'Cash on delivery', 0),
    ('N30', 'Net 30 days', 30),
    ('N45', 'Net 45 days', 45);

INSERT INTO ZVDeliveryMtd (DeliveryMtdID, Description) VALUES
    ('TRUCK', 'Supplier truck'),
    ('COURIER', 'Courier service'),
    ('PICKUP', 'Picked up by us'),
    ('SEA', 'Sea freight');

INSERT INTO ZVCountry (CountryID, Name_) VALUES
    ('ID', 'Indonesia'),
    ('SG', 'Singapore'),
    ('US', 'United States');

-- VAT 10 %, rounded to whole rupiah.
INSERT INTO ZVTaxType (ID, Description, RoundUnit, UseMinBase, MinBase, TaxCOA) VALUES
    ('VAT', 'Value added tax 10 %', 10000, 0, 0, 1401);

INSERT INTO ZVProjectsGroup (GroupID, Description) VALUES
    ('CAPEX', 'Capital projects');
INSERT INTO ZVProjects (ProjectID, Description, GroupID, EntityID, Status, ItemLimited) VALUES
    ('PRJ-A', 'New bottling hall', 'CAPEX', 'PTA', 0, 1),
    ('PRJ-B', 'Warehouse renovation', 'CAPEX', 'PTA', 0, 0),
    ('PRJ-X', 'Closed pilot line', 'CAPEX', 'PTA', 1, 0);

INSERT INTO ZVReason (Trans, Number, Description, Kind) VALUES
    (2, 1, 'Damaged goods', 1),
    (2, 2, 'Wrong item delivered', 1),
    (2, 3, 'Over delivery', 2),
    (2, 4, 'Rejected by quality control', 1);

-- Approval: small receipts need two approvers in turn; large ones one approval per group.
INSERT INTO ZVApprovalSet (ID, Description) VALUES
    ('APS-RCV', 'Goods receipt approval'),
    ('APS-RTN', 'Purchase return approval');
INSERT INTO ZVApprovalSetDtl (PK, Sequential, Partial, Minimal, "Group", AppSetID, FromAmount, ToAmount) VALUES
    (1, 1, 0, 2, 0, 'APS-RCV', 0, 100000000000),
    (2, 0, 1, 2, 1, 'APS-RCV', 100000000001, 999999999999999999),
    (3, 1, 0, 1, 0, 'APS-RTN', 0, 999999999999999999);
INSERT INTO ZVApprovalSetUser (PK, ApproverNo, ApproverID, GroupNo) VALUES
    (1, 1, 'APPROVER', 1),
    (1, 2, 'SUPER', 2),
    (2, 1, 'APPROVER', 1),
    (2, 2, 'CLERK', 1),
    (2, 3, 'SUPER', 2),
    (3, 1, 'SUPER', 1);

-- Transaction types. Receipts (1), returns (2), purchase orders (51), supplier invoices (31) and
-- debit notes (32) made from them.
INSERT INTO ZVTRType (TrType, SiteID, Description, ManualNo_, TransCode, AppSetID, UsePriceList_, MakeInvoice_,
                      UseOrder_, InvTrType, OrderPerLine_, TaxCalc, UseProject_, EntityID, InvSameType_,
                      UseDropShipment, XRType, XRTypeTax, NoPrefix, LastNo, LocationID) VALUES
    ('RCV1', 'JKT', 'Receiving - one order', '0', 1, 'APS-RCV', 0, 1, 1, 'INV', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'GR1-', 2, 'JKT-A01'),
    ('RCVL', 'JKT', 'Receiving - order per line', '0', 1, 'APS-RCV', 0, 1, 1, 'INV', 1, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'GRL-', 0, 'JKT-A01'),
    ('RCVM', 'JKT', 'Receiving - manual number', '1', 1, 'APS-RCV', 1, 0, 0, '', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', '', 0, 'JKT-A01'),
    ('RCVP', 'JKT', 'Receiving - project', '0', 1, 'APS-RCV', 0, 1, 1, 'INV', 1, 'N', 1, 'PTA', 0, 0, 'COM', 'TAX', 'GRP-', 1, 'JKT-A01'),
    ('RCVS', 'SBY', 'Receiving Surabaya', '0', 1, 'APS-RCV', 0, 1, 1, 'INVS', 1, 'E', 0, 'PTB', 0, 0, 'COM', 'TAX', 'GRS-', 0, 'SBY-A01'),
    ('RTN1', 'JKT', 'Purchase return', '0', 2, 'APS-RTN', 0, 1, 1, 'DN', 1, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'RT-', 1, 'JKT-A01'),
    ('RTNS', 'SBY', 'Purchase return Surabaya', '0', 2, 'APS-RTN', 0, 1, 1, 'DNS', 1, 'E', 0, 'PTB', 0, 0, 'COM', 'TAX', 'RTS-', 0, 'SBY-A01'),
    ('PO', 'JKT', 'Purchase order', '0', 51, '', 0, 0, 0, '', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'PO-', 4, ''),
    ('PODS', 'JKT', 'Purchase order drop shipment', '0', 51, '', 0, 0, 0, '', 0, 'E', 0, 'PTA', 0, 1, 'COM', 'TAX', 'PD-', 1, ''),
    ('POS', 'SBY', 'Purchase order Surabaya', '0', 51, '', 0, 0, 0, '', 0, 'E', 0, 'PTB', 0, 0, 'COM', 'TAX', 'POS-', 1, ''),
    ('CO', 'JKT', 'Customer order', '0', 50, '', 0, 0, 0, '', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'CO-', 1, ''),
    ('INV', 'JKT', 'Supplier invoice', '0', 31, '', 0, 0, 0, '', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'INV-', 0, ''),
    ('INVS', 'SBY', 'Supplier invoice Surabaya', '0', 31, '', 0, 0, 0, '', 0, 'E', 0, 'PTB', 0, 0, 'COM', 'TAX', 'INVS-', 0, ''),
    ('DN', 'JKT', 'Debit note', '0', 32, '', 0, 0, 0, '', 0, 'E', 0, 'PTA', 0, 0, 'COM', 'TAX', 'DN-', 0, ''),
    ('DNS', 'SBY', 'Debit note Surabaya', '0', 32, '', 0, 0, 0, '', 0, 'E', 0, 'PTB', 0, 0, 'COM', 'TAX', 'DNS-', 0, '');

-- CLERK is the demo's default login; SUPER a supervisor (level 3); APPROVER approves; GUEST is
-- restricted to one site, one entity and one type; CLERKSBY receives at the Surabaya branch, whose types
-- only a login of that site can choose.
INSERT INTO ZVLogin (LoginID, UserName, UserGroup, SecurityLevel, SiteID, EntityID, PeriodID, SiteID1, SiteID2,
                     Entity1, Entity2, SiteIDLimited, DefaultLogin, Blocked) VALUES
    ('CLERK', 'Dewi Lestari', 'PURCHASING', 1, 'JKT', 'PTA', 202612, 'JKT', 'SBY', 'PTA', 'PTB', 0, 1, 0),
    ('SUPER', 'Budi Santoso', 'SUPERVISOR', 3, 'JKT', 'PTA', 202612, 'JKT', 'SBY', 'PTA', 'PTB', 0, 0, 0),
    ('APPROVER', 'Rina Wijaya', 'FINANCE', 2, 'JKT', 'PTA', 202612, 'JKT', 'JKT', 'PTA', 'PTA', 1, 0, 0),
    ('GUEST', 'Guest user', 'GUEST', 0, 'JKT', 'PTA', 202612, 'JKT', 'JKT', 'PTA', 'PTA', 1, 0, 0),
    ('CLERKSBY', 'Sari Handayani', 'PURCHASING', 1, 'SBY', 'PTB', 202612, 'SBY', 'SBY', 'PTB', 'PTB', 1, 0, 0);

INSERT INTO LoginEntities (LoginID, EntityID) VALUES
    ('CLERK', 'PTA'), ('CLERK', 'PTB'), ('SUPER', 'PTA'), ('SUPER', 'PTB'), ('APPROVER', 'PTA'), ('GUEST', 'PTA'),
    ('CLERKSBY', 'PTB');

-- A type's users are the logins that can choose it: a login of its site.
INSERT INTO ZVTRTypeUsers (TrType, LoginID) VALUES
    ('RCV1', 'CLERK'), ('RCVL', 'CLERK'), ('RCVM', 'CLERK'), ('RCVP', 'CLERK'), ('RTN1', 'CLERK'),
    ('RCV1', 'SUPER'), ('RCVL', 'SUPER'), ('RCVM', 'SUPER'), ('RCVP', 'SUPER'), ('RTN1', 'SUPER'),
    ('RCV1', 'APPROVER'), ('RCVM', 'APPROVER'), ('RTN1', 'APPROVER'),
    ('RCV1', 'GUEST'),
    ('RCVS', 'CLERKSBY'), ('RTNS', 'CLERKSBY');

-- Extra fields: header fields 1, 2, the number and the date are used; line field 1 is used.
INSERT INTO ZVSetup (ID, Hdr1Name, Hdr2Name, Hdr3Name, Hdr4Name, Hdr5Name, HdrDate1, Lookup1, Lookup2, Lookup3, Lookup4,
                     Dtl1Name, Dtl2Name, Dtl3Name, Dtl4Name, Dtl5Name, DtlLookup1, DtlLookup2, DtlLookup3, DtlLookup4) VALUES
    (1, 'Department', 'Cost Center', '', '', 'Containers', 'Arrival at Port', 1, 1, 0, 0,
     'Batch Ref', '', '', '', '', 1, 0, 0, 0);
INSERT INTO ZVHeaderTransaction (ID, Transcode) VALUES
    ('HT1', 'Receiving'), ('HT2', 'Receiving'), ('NHT', 'Receiving'), ('DHT', 'Receiving'),
    ('HT1', 'Purchase Return'), ('HT2', 'Purchase Return');
INSERT INTO ZVDetailTransaction (ID, Transcode) VALUES
    ('DT1', 'Receiving'), ('DT1', 'Purchase Return');
INSERT INTO ZVHeader1 (ID, DESCRIPTION, Blocked) VALUES
    ('PRD', 'Production', 0), ('WHS', 'Warehouse', 0), ('ADM', 'Administration (no longer used)', 1);
INSERT INTO ZVHeader2 (ID, DESCRIPTION, Blocked) VALUES
    ('CC-100', 'Bottling line 1', 0), ('CC-200', 'Bottling line 2', 0);
INSERT INTO ZVHeader3 (ID, DESCRIPTION, Blocked) VALUES ('X', 'Unused list', 0);
INSERT INTO ZVHeader4 (ID, DESCRIPTION, Blocked) VALUES ('X', 'Unused list', 0);
INSERT INTO ZVDetail1 (ID, DESCRIPTION, Blocked) VALUES
    ('B-2612-01', 'December batch 1', 0), ('B-2612-02', 'December batch 2', 0);
INSERT INTO ZVDetail2 (ID, DESCRIPTION, Blocked) VALUES ('X', 'Unused list', 0);
INSERT INTO ZVDetail3 (ID, DESCRIPTION, Blocked) VALUES ('X', 'Unused list', 0);
INSERT INTO ZVDetail4 (ID, DESCRIPTION, Blocked) VALUES ('X', 'Unused list', 0);

-- Report identifiers: receipts 3000001 to 3000005, purchase returns 3000006 to 3000010; "R" = reprint caption.
INSERT INTO ZVReportID (ReportID, Label, ReportFile, Module, Permission) VALUES
    ('3000001', 'Print', 'reports/in_receiving.rpt', 'IN', 1),
    ('3000001R', 'Reprint', 'reports/in_receiving.rpt', 'IN', 1),
    ('3000002', 'Print2', 'reports/in_receiving_2.rpt', 'IN', 1),
    ('3000003', 'Print3', 'reports/in_receiving_3.rpt', 'IN', 1),
    ('3000004', 'Print4', 'reports/in_receiving_4.rpt', 'IN', 1),
    ('3000005', 'Print5', 'reports/in_receiving_5.rpt', 'IN', 1),
    ('3000006', 'Print', 'reports/in_purchase_return.rpt', 'IN', 1),
    ('3000006R', 'Reprint', 'reports/in_purchase_return.rpt', 'IN', 1),
    ('3000007', 'Print2', 'reports/in_purchase_return_2.rpt', 'IN', 1),
    ('3000008', 'Print3', 'reports/in_purchase_return_3.rpt', 'IN', 1),
    ('3000009', 'Print4', 'reports/in_purchase_return_4.rpt', 'IN', 1),
    ('3000010', 'Print5', 'reports/in_purchase_return_5.rpt', 'IN', 1);

INSERT INTO ZV_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value) VALUES
    ('3000002', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000002', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000002', 'Title', 'String', 'U', 'Goods Receipt Note'),
    ('3000007', 'SiteID', 'String', 'E', 'INT4:SiteID'),
    ('3000007', 'Sys', 'Long', 'E', 'INT4:Sys'),
    ('3000007', 'Title', 'String', 'U', 'Purchase Return Note');

-- Every receipt and return type of the demo has its Print form, so the clerk's previews find one.
INSERT INTO ZVForm (FormSetID, EntityID, TrType, FormKind, ReportFile) VALUES
    ('STD', 'PTA', 'RCV1', 11, 'reports/forms/pta_receiving.rpt'),
    ('STD', 'PTA', 'RCVL', 11, 'reports/forms/pta_receiving.rpt'),
    ('STD', 'PTA', 'RCVM', 11, 'reports/forms/pta_receiving.rpt'),
    ('STD', 'PTA', 'RCVP', 11, 'reports/forms/pta_receiving.rpt'),
    ('STD', 'PTB', 'RCVS', 11, 'reports/in_receiving_note.rpt'),
    ('STD', 'PTA', 'RTN1', 16, 'reports/forms/pta_purchase_return.rpt'),
    ('STD', 'PTB', 'RTNS', 16, 'reports/in_purchase_return_note.rpt');

-- Product settings read through GETCONFIG(key, "G", "G", default).
INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES
    ('JUV_UserLimited', 'G', 'G', '1'),
    ('JUV_Supplier_UserLimited', 'G', 'G', '0'),
    ('JUV_IN_PostWithoutJurnal', 'G', 'G', '0'),
    ('AP_UseParentSupplier', 'G', 'G', '1'),
    ('IN_QtyFormat1', 'G', 'G', '2'),
    ('IN_QtyFormat2', 'G', 'G', '2'),
    ('IN_DisplaySecQty1', 'G', 'G', '0'),
    ('IN_DisplaySecQty2', 'G', 'G', '0'),
    ('IN_QuickForm1', 'G', 'G', '0'),
    ('IN_QuickForm2', 'G', 'G', '0'),
    ('IN_ENFORCE_SERVER_DATE', 'G', 'G', '0'),
    ('IN_OnlyUsePurOrdFrom', 'G', 'G', '1'),
    ('IN_OnlyUsePurOrdMonth', 'G', 'G', '12'),
    ('IN_INTransLotDtl', 'G', 'G', '0'),
    ('IN_UseLotAutonumber', 'G', 'G', '0'),
    ('IN_UseCsvRcvLot', 'G', 'G', '1'),
    ('IN_Default_LocID_1', 'G', 'G', '1'),
    ('IN_Default_LocID_2', 'G', 'G', '0'),
    ('IN_AllocateTrailer', 'G', 'G', '0'),
    ('IN_AllocateTrailerMtd', 'G', 'G', '1'),
    ('IN_UserDefinedLabel', 'G', 'G', ''),
    ('IN_UserDefinedDesc', 'G', 'G', ''),
    ('IN_SKIP_OVER_DESCRIPTION', 'G', 'G', '0'),
    ('IN_LocationID_Is_ProjectID', 'G', 'G', '0'),
    ('CheckNegativeStock_', 'G', 'G', '0'),
    ('Extrafield_infront', 'G', 'G', '0'),
    ('ZV_UseTrailerType', 'G', 'G', '0'),
    ('UseClearEntityOnTRType_', 'G', 'G', '0'),
    ('UseSupplierTaxGroup_', 'G', 'G', '1'),
    ('UsePF_and_InvSch', 'G', 'G', '0'),
    ('PP_UseMFModule', 'G', 'G', '0'),
    ('PR_ExtraFieldAsCC', 'G', 'G', '0'),
    ('PR_ExtraField1', 'G', 'G', '0'),
    ('PR_ExtraField2', 'G', 'G', '0'),
    ('PR_ExtraField3', 'G', 'G', '0'),
    ('PR_ExtraField4', 'G', 'G', '0'),
    ('OtherRef_IN_ReturnToSupplier', 'G', 'G', '0'),
    ('Glo:PicturePrice', 'G', 'G', '2');

-- Per-user preserved values read through GETPRESERVED(module, login, key, default, "Preserved").
INSERT INTO ZVPreserved (Module, LoginID, KeyName, Section, Value) VALUES
    ('IN', 'CLERK', 'Glo:UseFormSet', 'Preserved', '1'),
    ('AP', 'CLERK', 'Glo:FromSuppGroup', 'Preserved', '1'),
    ('AP', 'CLERK', 'Glo:ToSuppGroup', 'Preserved', '3'),
    ('IN', 'CLERK', 'RangeLoc1', 'Preserved', '0'),
    ('IN', 'CLERK', 'RangeLoc2', 'Preserved', 'zzzz'),
    ('IN', 'SUPER', 'Glo:UseFormSet', 'Preserved', '0'),
    ('AP', 'SUPER', 'Glo:FromSuppGroup', 'Preserved', '0'),
    ('AP', 'SUPER', 'Glo:ToSuppGroup', 'Preserved', '99'),
    ('AP', 'APPROVER', 'Glo:FromSuppGroup', 'Preserved', '1'),
    ('AP', 'APPROVER', 'Glo:ToSuppGroup', 'Preserved', '3'),
    ('AP', 'GUEST', 'Glo:FromSuppGroup', 'Preserved', '1'),
    ('AP', 'GUEST', 'Glo:ToSuppGroup', 'Preserved', '1'),
    ('AP', 'CLERKSBY', 'Glo:FromSuppGroup', 'Preserved', '1'),
    ('AP', 'CLERKSBY', 'Glo:ToSuppGroup', 'Preserved', '3');

-- Ledger.
INSERT INTO GLCOA (COAID, AccountNo, Description, EntityID, Blocked) VALUES
    (1301, '1-1301', 'Inventory - raw material', 'PTA', 0),
    (1401, '1-1401', 'Input VAT', 'PTA', 0),
    (2101, '2-2101', 'Accrued purchases - local', 'PTA', 0),
    (2102, '2-2102', 'Accrued purchases - import', 'PTA', 0),
    (9001, '9-9001', 'System error account PTA', 'PTA', 0),
    (9002, '9-9002', 'System error account PTB', 'PTB', 0);
INSERT INTO GLCostCenterNames (Level_, Name_) VALUES (1, 'Department'), (2, 'Cost Center');
INSERT INTO GLCostCenter (Level_, CostCenterID, Description, IsHeader) VALUES
    (1, 'PRD', 'Production', 0), (1, 'WHS', 'Warehouse', 0), (1, 'ADM', 'Administration', 1),
    (2, 'CC-100', 'Bottling line 1', 0), (2, 'CC-200', 'Bottling line 2', 0);
INSERT INTO GLJournalType (JournalType, Description) VALUES ('IN', 'Inventory'), ('AP', 'Accounts payable');
INSERT INTO GLBatch (BatchID, Description, PeriodID) VALUES (1, 'December 2026 inventory', 202612);
INSERT INTO GLCFGroup2 (GroupID, Description) VALUES ('OPR', 'Operating activities');
INSERT INTO GLCashFlow (CashFlowID, Description, GroupID) VALUES ('PUR', 'Payments to suppliers', 'OPR');
