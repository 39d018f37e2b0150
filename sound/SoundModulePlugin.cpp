/*
 * Hands the program that loaded this module a new SoundPlayer as its player.
 */
#include "sound/SoundModulePlugin.h"

#include "sound/SoundPlayer.h"

std::unique_ptr<SoundOutput> SoundModulePlugin::createOutput()
{
    return std::make_unique<SoundPlayer>();
}
