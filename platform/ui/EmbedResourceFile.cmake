# Run by tv_embed_resources with INPUT, OUTPUT, NAME and SYMBOL: writes a C++ source holding INPUT's bytes
# and registering them under NAME.
file(READ ${INPUT} content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT}; edit that file instead.
#include \"platform/ui/resources.h\"

namespace {

const char k_${SYMBOL}[] = {
    ${bytes}'\\0'
};

const bool k_${SYMBOL}_registered
    = tv::RegisterResource(\"${NAME}\", std::string_view(k_${SYMBOL}, ${byte_count}));

} // namespace
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
