# Script: writes OUTPUT, a C++ file that defines SYMBOL in NAMESPACE as the bytes of INPUT.
file(READ ${INPUT} hex HEX)
file(SIZE ${INPUT} size)
string(REGEX REPLACE ".." "0x\\0," bytes "${hex}")
file(WRITE ${OUTPUT}
    "namespace ${NAMESPACE}\n{\n"
    "extern const unsigned char ${SYMBOL}[]{${bytes}};\n"
    "extern const int ${SYMBOL}Size = ${size};\n}\n")
