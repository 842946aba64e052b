# Installs the package with the host layers that it links to, their headers, and the CMake package "Dravik".
# The runner stays out: it alone depends on a GPL library.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(libraries host_runtime host_types host_geometry host_app host_kernel host_view host_sequencing host_cutpath
              host_nesting dravik)
set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/dravik)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Dravik)

set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
target_compile_features(host_runtime INTERFACE cxx_std_20)

install(TARGETS ${libraries} containers EXPORT DravikTargets INCLUDES DESTINATION ${header_folder})
install(DIRECTORY CAD containers host DESTINATION ${header_folder} FILES_MATCHING PATTERN *.h)
install(EXPORT DravikTargets NAMESPACE Dravik:: DESTINATION ${package_folder})

write_basic_package_version_file(${PROJECT_BINARY_DIR}/DravikConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/DravikConfig.cmake ${PROJECT_BINARY_DIR}/DravikConfigVersion.cmake DESTINATION ${package_folder})
