CREATE VIEW APSupplier2 AS
SELECT SuppID, SuppName, CurrencyID, Address, City, State, CountryID, Phones, PriceGroupID, TOP_ID,
       CreditLimit, CreditStatus, BlockAP_, BlockReceive_, BlockPO_, IgnoreCL_, GroupA_ID, GroupB_ID,
       GL_GroupID, DeliveryMtdID, ParentID, FormSetID
FROM APSupplier
