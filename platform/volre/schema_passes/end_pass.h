// Ends a pass over .def files.
#undef TV_TABLE
#undef TV_VIEW
#undef TV_FIELD
#undef TV_KEY
#undef TV_END_TABLE
#undef TV_END_VIEW
#undef TV_VOLRE_META_OPEN
