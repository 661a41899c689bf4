-- Demo data: suppliers, items, stock places, price lists and taxes. DECIMAL values are written as
-- integer units of 10^-scale (DECIMAL(19,4) and DECIMAL(7,4): 12.5 is 125000).

INSERT INTO APTableNames (ID, GroupA_Name, GroupB_Name) VALUES (1, 'Region', 'Category');
INSERT INTO APSupplierGroupA (GroupA_ID, Description) VALUES
    (1, 'Greater Jakarta'), (2, 'East Java'), (3, 'Overseas');
INSERT INTO APSupplierGroupB (GroupB_ID, Description) VALUES
    (1, 'Raw material'), (2, 'Packaging'), (3, 'Services');
INSERT INTO APGLGroup (ID, Description, APCOA) VALUES
    ('LOCAL', 'Local suppliers', 2101),
    ('IMPORT', 'Import suppliers', 2102);
INSERT INTO APGLGroupDtl (ID, EntityID) VALUES
    ('LOCAL', 'PTA'), ('LOCAL', 'PTB'), ('IMPORT', 'PTA');

-- S001-CKR and S002-SBY are ship-to addresses of S001 and S002; S004 is blocked.
INSERT INTO APSupplier (SuppID, SuppName, CurrencyID, Address, City, State, CountryID, Phones, PriceGroupID, TOP_ID,
                        CreditLimit, CreditStatus, BlockAP_, BlockReceive_, BlockPO_, IgnoreCL_, GroupA_ID, GroupB_ID,
                        GL_GroupID, DeliveryMtdID, ParentID, FormSetID) VALUES
    ('S001', 'PT Sinar Kemasan', 'IDR', 'Jl. Industri Raya 12', 'Bekasi', 'Jawa Barat', 'ID', '021-8990123', 'PL-LOCAL', 'N30',
     5000000000000, 1, 0, 0, 0, 0, 1, 2, 'LOCAL', 'TRUCK', '', 'STD'),
    ('S001-CKR', 'PT Sinar Kemasan - Gudang Cikarang', 'IDR', 'Kawasan Jababeka Blok C3', 'Cikarang', 'Jawa Barat', 'ID',
     '021-8934567', 'PL-LOCAL', 'N30', 0, 1, 0, 0, 0, 0, 1, 2, 'LOCAL', 'TRUCK', 'S001', 'STD'),
    ('S002', 'CV Maju Bersama', 'IDR', 'Jl. Rungkut Industri 7', 'Surabaya', 'Jawa Timur', 'ID', '031-8431122', 'PL-LOCAL', 'N45',
     2000000000000, 1, 0, 0, 0, 0, 2, 1, 'LOCAL', 'TRUCK', '', 'STD'),
    ('S002-SBY', 'CV Maju Bersama - Gudang Surabaya', 'IDR', 'Jl. Rungkut Industri 9', 'Surabaya', 'Jawa Timur', 'ID',
     '031-8431123', 'PL-LOCAL', 'N45', 0, 1, 0, 0, 0, 0, 2, 1, 'LOCAL', 'TRUCK', 'S002', 'STD'),
    ('S003', 'Global Parts Pte Ltd', 'USD', '8 Jurong Port Road', 'Singapore', '', 'SG', '+65 6265 1000', 'PL-USD', 'N30',
     1000000000, 2, 0, 0, 0, 1, 3, 1, 'IMPORT', 'SEA', '', 'STD'),
    ('S004', 'PT Lama Tutup', 'IDR', 'Jl. Kenangan 1', 'Jakarta', 'DKI Jakarta', 'ID', '021-5550000', '', 'COD',
     0, 3, 1, 1, 1, 0, 1, 3, 'LOCAL', 'PICKUP', '', '');

INSERT INTO INUnit (UnitID, Description) VALUES
    ('PCS', 'Pieces'), ('BOX', 'Box of 12 pieces'), ('KG', 'Kilogram');
-- Factor: base units of the set per unit.
INSERT INTO INUnitSet (UnitSetID, Description, BaseUnitID) VALUES
    ('PCS', 'Pieces only', 'PCS'),
    ('PCBOX', 'Pieces and boxes of 12', 'PCS'),
    ('KG', 'Kilogram', 'KG');
INSERT INTO INUnitSetDtl (UnitSetID, NO_, UnitID, Factor) VALUES
    ('PCS', 1, 'PCS', 10000),
    ('PCBOX', 1, 'PCS', 10000),
    ('PCBOX', 2, 'BOX', 120000),
    ('KG', 1, 'KG', 10000);

INSERT INTO INABCClass (ID, Description) VALUES ('A', 'Fast moving'), ('B', 'Regular'), ('C', 'Slow moving');
-- X: 1 = advance group; trailer items take a group with 0 or 6.
INSERT INTO INGLGroup (ID, Description, X, InventoryCOA, AccruedCOA) VALUES
    ('RAW', 'Raw material and packaging', 0, 1301, 2101),
    ('FREIGHT', 'Freight and handling', 6, 1301, 2101),
    ('ADV', 'Advance purchases', 1, 1301, 2101);

INSERT INTO INTaxGroup (ID, Description) VALUES ('VAT10', 'VAT 10 %'), ('NOTAX', 'Not taxed');
INSERT INTO INTaxDetail (ID, TaxTypeID, Rate) VALUES ('VAT10', 'VAT', 100000), ('NOTAX', 'VAT', 0);

INSERT INTO INItem (ItemID, Description, Barcode, ItemType, UnitSetID, UnitID, Unit2, PurchaseUnit, LastPrice, LastPriceCcy,
                    Lot_, GL_GroupID, Tax_GroupID, VolumeItem, VolumeUnit, CostMethod, Blocked, TolerancePct,
                    UpdateLastPrice, PriceByUnit2, LocationID, ABCClassID) VALUES
    ('BTL-500', 'PET bottle 500 ml, clear', '8991001000017', 1, 'PCBOX', 'PCS', '', 'BOX', 175000000, 'IDR',
     0, 'RAW', 'VAT10', 0, '', 'AVERAGE', 0, 50000, 1, 0, 'JKT-A01', 'A'),
    ('CAP-28', 'Screw cap 28 mm, blue', '8991001000024', 1, 'PCBOX', 'PCS', '', 'BOX', 60000000, 'IDR',
     0, 'RAW', 'VAT10', 0, '', 'AVERAGE', 0, 0, 1, 0, 'JKT-A01', 'A'),
    ('RESIN-PET', 'PET resin grade A', '8991001000031', 1, 'KG', 'KG', '', 'KG', 210000000, 'IDR',
     1, 'RAW', 'VAT10', 0, '', 'FIFO', 0, 20000, 0, 0, 'JKT-A01', 'B'),
    ('LBL-ROLL', 'Label roll, 500 labels', '8991001000048', 1, 'PCS', 'PCS', '', 'PCS', 950000000, 'IDR',
     0, 'RAW', 'VAT10', 0, '', 'AVERAGE', 0, 0, 0, 0, 'JKT-B01', 'C'),
    ('VALVE-US', 'Pressure valve 1/2 inch', '0012345000059', 1, 'PCS', 'PCS', '', 'PCS', 125000, 'USD',
     2, 'RAW', 'VAT10', 0, '', 'FIFO', 0, 0, 0, 0, 'JKT-A01', 'B'),
    ('FRT', 'Freight charge', 'FRT', 3, 'PCS', 'PCS', '', 'PCS', 0, 'IDR',
     0, 'FREIGHT', 'NOTAX', 0, '', '', 0, 0, 0, 0, '', 'C'),
    ('OLD-MOULD', 'Bottle mould (discontinued)', '8991001000062', 1, 'PCS', 'PCS', '', 'PCS', 0, 'IDR',
     0, 'RAW', 'VAT10', 0, '', 'AVERAGE', 1, 0, 0, 0, 'JKT-A01', 'C');

INSERT INTO APSupplierTaxGroup (SuppID, ItemID, TaxGroupID) VALUES ('S003', 'VALVE-US', 'NOTAX');

INSERT INTO ZVProjectItem (ProjectID, ItemID, BudgetQty) VALUES
    ('PRJ-A', 'VALVE-US', 2000000),
    ('PRJ-A', 'RESIN-PET', 10000000);

INSERT INTO INWarehouseGroup (ID, Description) VALUES ('MAIN', 'Main warehouses');
INSERT INTO INWarehouse (ID, Description, SiteID, EntityID, GroupID) VALUES
    ('WH-JKT', 'Jakarta main warehouse', 'JKT', 'PTA', 'MAIN'),
    ('WH-SBY', 'Surabaya warehouse', 'SBY', 'PTB', 'MAIN');
-- JKT-QC (type 2) takes no goods from documents; JKT-OLD is blocked.
INSERT INTO INLocation (LocationID, WarehouseID, Description, LocationType, Blocked, AllowMinus, UseLot_) VALUES
    ('JKT-A01', 'WH-JKT', 'Rack A01 - lot controlled', 0, 0, 0, 1),
    ('JKT-B01', 'WH-JKT', 'Rack B01', 0, 0, 1, 0),
    ('JKT-QC', 'WH-JKT', 'Quality control hold', 2, 0, 0, 0),
    ('JKT-OLD', 'WH-JKT', 'Old mezzanine', 0, 1, 0, 0),
    ('SBY-A01', 'WH-SBY', 'Surabaya rack A01', 0, 0, 0, 0);

INSERT INTO INLotAutonumber (ID, Apply2Receiving_, Prefix, LastNo) VALUES (1, 0, 'LOT-', 0);

-- Opening balances of December 2026.
INSERT INTO INItemBalance (ItemID, LocationID, PeriodID, BeginQty, BeginValue) VALUES
    ('BTL-500', 'JKT-A01', 202612, 12000000, 17500000000),
    ('CAP-28', 'JKT-A01', 202612, 50000000, 25000000000),
    ('RESIN-PET', 'JKT-A01', 202612, 2505000, 52605000000),
    ('LBL-ROLL', 'JKT-B01', 202612, 400000, 38000000000),
    ('BTL-500', 'SBY-A01', 202612, 3000000, 4500000000);
INSERT INTO INFIFOBalance (ItemID, PeriodID, LocationID, FIFO_ID, FIFO_Date, Qty, COGSUnit, COGSUnit2) VALUES
    ('RESIN-PET', 202612, 'JKT-A01', 1, '2026-11-20', 2505000, 210000000, 0);

-- Price list versions by date; the 2027 version is held.
INSERT INTO INPriceMaster (PriceID, VersionNo, Description, FromDate, ToDate, Held_) VALUES
    ('PL-LOCAL', 1, 'Local prices H1 2026', '2026-01-01', '2026-06-30', 0),
    ('PL-LOCAL', 2, 'Local prices H2 2026', '2026-07-01', '2026-12-31', 0),
    ('PL-LOCAL', 3, 'Local prices 2027 (draft)', '2027-01-01', '2027-12-31', 1),
    ('PL-USD', 1, 'Import prices 2026-2027', '2026-01-01', '2027-12-31', 0);
INSERT INTO INPriceList (PriceID, VersionNo, ItemID, UnitID, Qty, TOP_ID, Price, CurrencyID,
                         DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt) VALUES
    ('PL-LOCAL', 1, 'BTL-500', 'BOX', 10000, 'N30', 180000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'BTL-500', 'BOX', 10000, 'N30', 175000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'BTL-500', 'BOX', 1000000, 'N30', 175000000, 'IDR', 1, 20000, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'BTL-500', 'PCS', 10000, 'N30', 15000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'CAP-28', 'BOX', 10000, 'N30', 60000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'RESIN-PET', 'KG', 10000, 'N45', 210000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 2, 'LBL-ROLL', 'PCS', 10000, 'N45', 950000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 3, 'BTL-500', 'BOX', 10000, 'N30', 182000000, 'IDR', 0, 0, 0, 0, 0, 0, 0),
    ('PL-USD', 1, 'VALVE-US', 'PCS', 10000, 'N30', 125000, 'USD', 0, 0, 0, 0, 0, 0, 0),
    ('PL-USD', 1, 'RESIN-PET', 'KG', 10000, 'N30', 14000, 'USD', 0, 0, 0, 0, 0, 0, 0);
-- From 10 million gross 2 %, from 50 million 3 %.
INSERT INTO INInvoiceDiscount (PriceID, TOP_ID, Amount, DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt) VALUES
    ('PL-LOCAL', 'N30', 100000000000, 1, 20000, 0, 0, 0, 0, 0),
    ('PL-LOCAL', 'N30', 500000000000, 1, 30000, 0, 0, 0, 0, 0);
