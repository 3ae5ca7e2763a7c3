# `make install` and `make package`. The layout is fixed, not taken from
# GNUInstallDirs: the tool finds its engine at ../lib/linerun/ from its own
# directory (tools/linerun/engine_path.cpp), also on systems whose libraries
# live in lib/<triplet>/.
install(TARGETS linerun RUNTIME DESTINATION bin)
install(TARGETS linerun-stub RUNTIME DESTINATION lib/linerun)
install(FILES ${PROJECT_SOURCE_DIR}/man/linerun.1 DESTINATION share/man/man1)
# README's links into docs/ and examples/ keep working in the installed copy.
set(LINERUN_DOC_DIR share/doc/linerun)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${LINERUN_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs ${PROJECT_SOURCE_DIR}/examples DESTINATION ${LINERUN_DOC_DIR})
# Syntax files for editors, where the tree has them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/editors/ DESTINATION share/linerun/editors OPTIONAL)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME linerun)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "runs and binds programs of a small line-oriented BASIC-like language")
  set(CPACK_PACKAGE_CONTACT "linerun developers <linerun@localhost>")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  # The tool's run-time libraries (glibc and the C++ run-time), computed
  # by dpkg-shlibdeps from the installed executables. Sound is loaded only
  # when a program plays one, so ALSA is recommended, not required.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2 | libasound2t64")
  include(CPack)
endif()
