install(TARGETS dudezaru RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/dudezaru)
install(FILES packaging/dudezaru.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dudezaru.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dudezaru)
set(CPACK_PACKAGE_CONTACT "The Dudezaru developers")
set(CPACK_PACKAGE_DESCRIPTION "Hatch a Pomberl, then feed, wash, cure, dress and play with it.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program finds at run time, and its linked libraries therefore do not show.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dosis, fonts-comfortaa, fonts-wqy-microhei, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "ca-certificates, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
