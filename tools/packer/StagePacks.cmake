# Stages the sources of the built-in packs: the folders of assets/packs as they are, and the
# "battle" pack of the built-in battle data set under the names the download folder gives its
# files (resource id + ".bytes"), unpacked into "assetbundles" at the first start like any
# downloaded role: role templates 11·10^17 + image id, role models 20·10^17 + model id, skill
# and buffer effects 50·10^17 + effect id.
# cmake -DPACKS=<assets/packs> -DROLES=<compiled Role folder> -DMODELS=<Role/Models> -DSKILLS=<Role/Skills>
#       -DOUT=<folder> -P StagePacks.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${PACKS}/ DESTINATION ${OUT})
file(MAKE_DIRECTORY ${OUT}/battle)

function(stage_by_id glob base)
  file(GLOB files ${glob})
  foreach(f ${files})
    get_filename_component(id ${f} NAME_WE)
    if(NOT id MATCHES "^[0-9]+$")
      message(FATAL_ERROR "battle pack: ${f} is not named by a number")
    endif()
    math(EXPR rid "${base} + ${id}")
    file(COPY_FILE ${f} ${OUT}/battle/${rid}.bytes)
  endforeach()
endfunction()
stage_by_id("${ROLES}/*.bytes" 1100000000000000000)
stage_by_id("${MODELS}/*.json" 2000000000000000000)
stage_by_id("${SKILLS}/*.json" 5000000000000000000)

file(READ ${PACKS}/packs.json manifest)
string(JSON count LENGTH "${manifest}" packs)
string(JSON manifest SET "${manifest}" packs ${count}
  [=[{"id": 100, "folder": "battle", "root": "assetbundles", "asset": "Configure/packs/battle"}]=])
file(WRITE ${OUT}/packs.json "${manifest}")
