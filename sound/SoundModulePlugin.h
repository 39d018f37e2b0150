#pragma once

#include "sound/SoundModuleInterface.h"

#include <QObject>

// The sound module's entry point: makes SoundPlayer, the player over Qt Multimedia.
class SoundModulePlugin : public QObject, public SoundModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModuleInterface_iid)
    Q_INTERFACES(SoundModuleInterface)
public:
    std::unique_ptr<SoundOutput> createOutput() override;
};
