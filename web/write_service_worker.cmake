# Writes SITE/service_worker.js from TEMPLATE: the list of every file under SITE and a digest of
# their names and bytes, which names the cache. Run with cmake -P after the site is complete.
# The file is rewritten only when its text changes.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(fingerprint "")
set(VARNEL_SITE_FILES "    \"./\"")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND fingerprint "${file} ${hash}\n")
    string(APPEND VARNEL_SITE_FILES ",\n    \"${file}\"")
endforeach()
string(SHA256 digest "${fingerprint}")
string(SUBSTRING "${digest}" 0 16 VARNEL_SITE_DIGEST)
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
