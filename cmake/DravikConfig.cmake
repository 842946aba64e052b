include(CMakeFindDependencyMacro)
find_dependency(fmt)
find_dependency(nlohmann_json)
find_dependency(pugixml)

include(${CMAKE_CURRENT_LIST_DIR}/DravikTargets.cmake)
