/*
 * Runs one round of the wall demolition level: start-up draws a building and matches the dust
 * colour to it, then each frame takes the elapsed time off the countdown until the round is lost.
 * startTimer is shared with hitObj, which reads it before counting a brick and clears it on a win,
 * so whichever end comes first shuts out the other.
 */
#include "games/breaking/wall_demolition/destruction_1.h"

#include <charconv>
#include <string>

#include "games/breaking/wall_demolition/machine_end.h"
#include "platform/fields.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Store;

namespace {

constexpr int kBuildingChoices = 10;

// The shortest decimal that reads back as the same float: 30 shows "30", 29.5 "29.5".
std::string decimal(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

} // namespace

int destruction_1::buildingVal = 0;

void destruction_1::onStart() {
    timer->text = decimal(time1[0]);
    startTimer = true;
    // The same draw indexes buildings and partClr, so both lists need an entry for each value it
    // can give.
    buildingVal = platform::Random::range(0, kBuildingChoices);
    buildings[buildingVal]->setActive(true);
    part = mypart->need<platform::ParticleSystem>().handleAs<platform::ParticleSystem>();
    part->startColor = partClr[buildingVal];
    int levelVal = Store::getInt("levelVal");
    // A stored 0 is shown as level 1.
    level->text = "Level : " + std::to_string(levelVal != 0 ? levelVal : 1);
}

void destruction_1::onFrame() {
    if (!(time1[0] > 0 && startTimer)) return;
    time1[0] -= platform::Time::delta();
    // The cast drops the fraction: 12.7 shows "12", while 0.98 becomes 0 and loses in this same
    // frame.
    timeR = static_cast<int>(time1[0]);
    timer->text = std::to_string(timeR);
    if (timeR <= 0) lose();
}

// Less than a second left: the machine stops and drives off, and the loss panel comes up.
void destruction_1::lose() {
    // With the flag down, onFrame returns early from now on, so the loss is taken once.
    startTimer = false;
    wall_demolition::removeDrag(*machine);
    wall_demolition::driveOff(*machine);
    shell::EventManager::TriggerEvent("ShowLostScreen");
    wall_demolition::stopSounds();
    canvas->setActive(false);
}

void destruction_1::nextLevel() {
    // Raised before the reload, so the next onStart reads the new level.
    shell::raiseKey("levelVal");
    platform::loadScene(platform::activeScene().buildIndex());
}

void destruction_1::describe(platform::Describe<destruction_1>& d) {
    d.field("time1", &destruction_1::time1)
        .field("startTimer", &destruction_1::startTimer)
        .field("machines", &destruction_1::machines)
        .field("buildings", &destruction_1::buildings)
        .field("level", &destruction_1::level)
        .field("partClr", &destruction_1::partClr)
        .field("mypart", &destruction_1::mypart)
        .field("machine", &destruction_1::machine)
        .field("canvas", &destruction_1::canvas)
        .field("timer", &destruction_1::timer);
    d.op("nextLevel", &destruction_1::nextLevel);
}

} // namespace games
