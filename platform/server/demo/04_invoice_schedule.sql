-- Demo data: the delivery schedule of PO-2612-002 (500 KG of resin and 20 label rolls). Quantities are
-- integer units of 10^-4 in the order line's unit. The first two deliveries are due by 20 December 2026.
INSERT INTO INInvoiceSchedule (SiteID, SchedID, OrderNo, OrderLineNo, DueDate, TrType, QT, Done_, ReceiptNo) VALUES
    ('JKT', 1, 'PO-2612-002', 1, '2026-12-15', 'RCV1', 2000000, 0, ''),
    ('JKT', 2, 'PO-2612-002', 2, '2026-12-18', 'RCV1', 50000, 0, ''),
    ('JKT', 3, 'PO-2612-002', 1, '2026-12-28', 'RCV1', 3000000, 0, '');
