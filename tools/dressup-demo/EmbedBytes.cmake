# cmake -DINPUT=<file> -DOUTPUT=<file> -P EmbedBytes.cmake
# Writes the bytes of INPUT as a comma-separated list of hexadecimal char
# literals, to be included inside an array initializer. Bytes, not a string
# literal: no length limit of a compiler, no delimiter that the text could hold.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# 16 bytes a line.
string(REGEX REPLACE "(('[^']+',){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "${bytes}\n")
# Unchanged output keeps its time stamp, so nothing recompiles needlessly.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
