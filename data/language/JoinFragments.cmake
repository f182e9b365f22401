# Joins the language fragments into one file, each fragment ending in a line feed.
string(REPLACE "|" ";" FRAGMENTS "${FRAGMENTS}")
file(WRITE ${OUTPUT}.tmp "")
foreach(fragment ${FRAGMENTS})
  file(READ ${fragment} text)
  string(REGEX REPLACE "([^\n])$" "\\1\n" text "${text}")
  file(APPEND ${OUTPUT}.tmp "${text}\n")
endforeach()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
