# Sound bank and music: effects synthesised from assets/audio/sfx/*.sfx into one bank, tracks rendered from
# assets/audio/music/*.score to Ogg Vorbis.

# Effects in the order of the game's sound table; each name is a file assets/audio/sfx/<name>.sfx.
set(HF_SFX_NAMES
    missile_1 missile_2 missile_3 missile_4 boom_1 boom_2 boom_3 plane menu_down level_failed
    level_finished campaign_finished type_1 type_2 type_3 coin_collect fueling fuel_warning thunder_1 thunder_2
    thunder_3 rain snow jammer machine_jet machine_mouse machine_pig machine_ufo machine_ah64 machine_a10
    machine_boat1 machine_hover1 missile_jet missile_mouse missile_pig missile_ufo missile_ah64 missile_a10
    missile_boat1 missile_hover1)
set(HF_SFX_SOURCES)
foreach(name ${HF_SFX_NAMES})
    list(APPEND HF_SFX_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audio/sfx/${name}.sfx)
endforeach()
set(HF_SOUND_BANK ${HF_ASSET_DIR}/audio/sounds/cricket/mainbank.ckb)
add_custom_command(OUTPUT ${HF_SOUND_BANK}
    COMMAND hf_sfxbank ${HF_SOUND_BANK} ${HF_SFX_SOURCES}
    DEPENDS hf_sfxbank ${HF_SFX_SOURCES}
    COMMENT "Synthesising the sound bank"
    VERBATIM)
list(APPEND HF_ASSET_OUTPUTS ${HF_SOUND_BANK})

# Music tracks: audio/music/ogg/music_<name>.ogg from audio/music/<name>.score.
set(HF_MUSIC_NAMES menu intro outro tutorial game_1 game_2 game_3)
foreach(name ${HF_MUSIC_NAMES})
    set(score ${CMAKE_CURRENT_SOURCE_DIR}/audio/music/${name}.score)
    set(track ${HF_ASSET_DIR}/audio/music/ogg/music_${name}.ogg)
    add_custom_command(OUTPUT ${track}
        COMMAND hf_music ${score} ${track}
        DEPENDS hf_music ${score}
        COMMENT "Rendering music_${name}.ogg"
        VERBATIM)
    list(APPEND HF_ASSET_OUTPUTS ${track})
endforeach()
