# tq7_headers(TARGET FOLDER): the users of TARGET include its headers as
# "FOLDER/Name.h" and see no other folder of src/ through it, so a layer
# reaches only the headers of what it links (a Qt-free layer cannot include
# the platform's headers by accident). Each folder gets an include root of
# its own in the build tree holding one link to the folder.
function(tq7_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
