#pragma once

#include <QtPlugin>

#include <memory>

class SoundOutput;

// What the sound module, loaded at run time, offers the program: the player that needs Qt
// Multimedia. Keeping that player out of the executable keeps Qt Multimedia and the sound server's
// libraries out of the start-up, and out of the program altogether while sounds are off.
class SoundModuleInterface
{
public:
    virtual ~SoundModuleInterface() = default;

    virtual std::unique_ptr<SoundOutput> createOutput() = 0;
};

#define SoundModuleInterface_iid "org.zizodaved.SoundModuleInterface/1.0"
Q_DECLARE_INTERFACE(SoundModuleInterface, SoundModuleInterface_iid)
