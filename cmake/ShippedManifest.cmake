# Writes the list of the shipped files of the staged game folder: the first line names the
# version and a digest of every file's name and content, each further line one file, relative
# and sorted. The program compares the first line with the copy in the player's game folder
# to know when to refresh it, and refreshes exactly the files listed.
#   cmake -DSTAGE=<folder> -DVERSION=<version> -P ShippedManifest.cmake
set(manifest ${STAGE}/shipped.manifest)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(FILTER files EXCLUDE REGEX "^info/")
list(REMOVE_ITEM files shipped.manifest)
list(SORT files)
set(digest_input "")
set(listing "")
foreach(f ${files})
  file(SHA256 ${STAGE}/${f} sum)
  string(APPEND digest_input "${f}\n${sum}\n")
  string(APPEND listing "${f}\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 digest)
set(text "ristgrad ${VERSION} ${digest}\n${listing}")
set(old "")
if(EXISTS ${manifest})
  file(READ ${manifest} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${manifest} "${text}")
endif()
