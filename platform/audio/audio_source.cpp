/*
 * Tracks how far each play has moved through its clip. Starting a play stamps the real time and
 * puts the source on the AudioSystem's list; the system advances the listed sources in onInput and
 * drops those that no longer play. Between advances the queries add the time since the stamp to
 * the stored positions, so they give current answers without changing anything. Positions count
 * clip seconds, which is real time multiplied by the pitch's size.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/heard_voice.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/scene_object.h"

namespace platform {

namespace {

double realNow() {
    Engine* e = Engine::tryCurrent();
    return e ? e->clock().realTime : 0;
}

// Moves the playing sources on at the start of every frame, so that a pitch
// set during a frame counts from that frame on.
class AudioSystem : public Service {
  public:
    void onInput() override {
        for (auto& h : playing_)
            if (AudioSource* s = h.get()) s->advance();
        // Paused sources leave the list too, since isPlaying is false for them; unPause puts them
        // back through track.
        std::erase_if(playing_, [](const Handle<AudioSource>& h) { return !h || !h->isPlaying(); });
    }
    void add(AudioSource& s) {
        // A second entry for the same source would make addHeard report each of its voices twice.
        for (auto& h : playing_)
            if (h.get() == &s) return;
        playing_.push_back(s.handleAs<AudioSource>());
    }
    void addHeard(std::vector<HeardVoice>& out) const {
        for (auto& h : playing_)
            if (const AudioSource* s = h.get()) s->addHeard(out);
    }

  private:
    std::vector<Handle<AudioSource>> playing_;
};

std::string clipName(const AudioClip* clip) {
    return clip ? clip->name : "(none)";
}

// Frame times are sums of float steps; a play ends in the frame that reaches its end.
constexpr double kEndTolerance = 1e-6;

std::uint64_t nextVoiceId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

bool AudioSource::Voice::running(double ahead) const {
    // With a length of 1.2, a voice at 1.1999995 has ended, because adding the tolerance takes it
    // past the length.
    return looping || position + ahead + kEndTolerance < length;
}

double AudioSource::sinceStamp() const {
    if (paused_) return 0;
    // At pitch 2, half a real second is one clip second. A negative pitch also moves forwards, and
    // at pitch 0 the position stands still.
    return (realNow() - stamp_) * std::fabs(static_cast<double>(pitch));
}

void AudioSource::advance() {
    double step = sinceStamp();
    // The stamp moves even while paused, when the step is 0, so the length of a pause is never
    // counted as played time.
    stamp_ = realNow();
    if (step <= 0) return;
    auto move = [step](Voice& v) {
        v.position += step;
        // Keeps the overshoot: 1.3 in a clip of 1.2 becomes 0.1.
        if (v.looping && v.length > 0) v.position = std::fmod(v.position, v.length);
    };
    if (mainOn_) {
        // Taken from the field again so that changing loop during a play takes effect.
        main_.looping = loop;
        move(main_);
        if (!main_.running()) mainOn_ = false;
    }
    for (auto& v : oneShots_)
        move(v);
    std::erase_if(oneShots_, [](const Voice& v) { return !v.running(); });
}

void AudioSource::track() {
    stamp_ = realNow();
    if (Engine* e = Engine::tryCurrent()) e->service<AudioSystem>().add(*this);
}

void AudioSource::writeTrace(const std::string& what) const {
    traceLine("sound", object().path() + " " + what);
}

void AudioSource::play() {
    writeTrace("play " + clipName(clip));
    if (!isActiveAndEnabled()) return; // a switched-off source stays silent
    // Settles the one-shots already running before the stamp is renewed; otherwise their time
    // since the last stamp would be lost. It also has to run before paused_ is cleared, or a pause
    // would count as playing.
    advance();
    paused_ = false;
    mainOn_ = clip != nullptr;
    main_ = {clip ? clip->length : 0, 0, loop, clip, 1, nextVoiceId()};
    if (mainOn_) track();
}

void AudioSource::playOneShot(AudioClip* oneShot, float volumeScale) {
    writeTrace("oneshot " + clipName(oneShot));
    if (!oneShot || !isActiveAndEnabled()) return;
    advance();
    paused_ = false;
    oneShots_.push_back({oneShot->length, 0, false, oneShot, volumeScale, nextVoiceId()});
    track();
}

void AudioSource::pause() {
    writeTrace("pause");
    // Must come before the flag is set: once paused, sinceStamp gives 0 and the last stretch
    // played would be dropped.
    advance();
    paused_ = true;
}

void AudioSource::unPause() {
    writeTrace("unpause");
    // Still paused here, so this only renews the stamp and the positions resume where they stood.
    advance();
    paused_ = false;
    if (mainOn_ || !oneShots_.empty()) track();
}

void AudioSource::stop() {
    writeTrace("stop");
    mainOn_ = false;
    oneShots_.clear();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    double ahead = sinceStamp();
    // Reads the loop field rather than main_.looping, which may be out of date until the next
    // advance.
    if (mainOn_ && (loop || main_.position + ahead + kEndTolerance < main_.length)) return true;
    for (auto& v : oneShots_)
        if (v.running(ahead)) return true;
    return false;
}

float AudioSource::playPosition() const {
    if (!mainOn_) return 0;
    // Covers the main clip only, not the one-shots. A looping clip of 1.2 at 1.1 plus 0.3 reads
    // 0.2; one that doesn't loop is held at its length.
    double p = main_.position + sinceStamp();
    if (loop && main_.length > 0) p = std::fmod(p, main_.length);
    return static_cast<float>(std::min(p, main_.length));
}

void AudioSource::addHeard(std::vector<HeardVoice>& out) const {
    if (paused_) return;
    double ahead = sinceStamp();
    auto add = [&](const Voice& v, bool looping) {
        double at = v.position + ahead;
        if (looping && v.length > 0) at = std::fmod(at, v.length);
        // Volume and pitch are read from the source now, so changing them also affects voices that
        // started earlier.
        out.push_back({v.clip, v.id, at, volume * v.scale, std::fabs(pitch), looping});
    };
    if (mainOn_ && (loop || main_.position + ahead + kEndTolerance < main_.length)) add(main_, loop);
    for (auto& v : oneShots_)
        if (v.running(ahead)) add(v, false);
}

std::vector<HeardVoice> heardVoices(Engine& engine) {
    std::vector<HeardVoice> out;
    // Without an audio system the list is simply empty.
    if (auto* system = engine.findService<AudioSystem>()) system->addHeard(out);
    return out;
}

void AudioSource::onEnable() {
    if (playOnStart) play();
}

// A source on a switched-off object falls silent.
void AudioSource::onDisable() {
    mainOn_ = false;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip);
    d.field("loop", &AudioSource::loop);
    d.field("volume", &AudioSource::volume);
    d.field("pitch", &AudioSource::pitch);
    d.field("playOnStart", &AudioSource::playOnStart);
}

} // namespace platform
