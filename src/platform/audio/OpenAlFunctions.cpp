// The OpenAL functions the engine calls, opened on first use (platform/os/SharedLibrary.h): a
// headless run, which stays silent, never loads OpenAL and the sound libraries it brings. An OpenAL
// function the engine starts to call gets its line here: the link names the one missing.
#include <AL/al.h>
#include <AL/alc.h>

#include "platform/os/SharedLibrary.h"

namespace {
// Every forwarding line below hands over this one name, for the al functions and the alc ones
// alike, so the library is chosen here alone. It carries the ABI version because on Linux the
// plain libopenal.so usually comes only with the development files, while the .so.1 name is there
// for programs to run against. Each line gives the return type, the name, the typed parameters,
// then the same parameters as bare names. The two lists must keep one order: size and freq of
// alBufferData are both ALsizei, so the compiler would not notice them swapped.
constexpr const char* kOpenAl = "libopenal.so.1";
}  // namespace

// clang-format off
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alBufferData, (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq), (buffer, format, data, size, freq))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alDistanceModel, (ALenum distanceModel), (distanceModel))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alDopplerFactor, (ALfloat value), (value))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alGenBuffers, (ALsizei n, ALuint* buffers), (n, buffers))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alGenSources, (ALsizei n, ALuint* sources), (n, sources))
VQ_FORWARD_TO_LIBRARY(kOpenAl, ALenum, alGetError, (void), ())
VQ_FORWARD_TO_LIBRARY(kOpenAl, void*, alGetProcAddress, (const ALchar* fname), (fname))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alGetSource3f, (ALuint source, ALenum param, ALfloat* value1, ALfloat* value2, ALfloat* value3), (source, param, value1, value2, value3))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alGetSourcei, (ALuint source, ALenum param, ALint* value), (source, param, value))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alListener3f, (ALenum param, ALfloat value1, ALfloat value2, ALfloat value3), (param, value1, value2, value3))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alListenerf, (ALenum param, ALfloat value), (param, value))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alListenerfv, (ALenum param, const ALfloat* values), (param, values))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSource3f, (ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3), (source, param, value1, value2, value3))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourcePlay, (ALuint source), (source))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourceQueueBuffers, (ALuint source, ALsizei nb, const ALuint* buffers), (source, nb, buffers))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourceStop, (ALuint source), (source))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourceUnqueueBuffers, (ALuint source, ALsizei nb, ALuint* buffers), (source, nb, buffers))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourcef, (ALuint source, ALenum param, ALfloat value), (source, param, value))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alSourcei, (ALuint source, ALenum param, ALint value), (source, param, value))
VQ_FORWARD_TO_LIBRARY(kOpenAl, ALCboolean, alcCloseDevice, (ALCdevice* device), (device))
VQ_FORWARD_TO_LIBRARY(kOpenAl, ALCcontext*, alcCreateContext, (ALCdevice* device, const ALCint* attrlist), (device, attrlist))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alcDestroyContext, (ALCcontext* context), (context))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void, alcGetIntegerv, (ALCdevice* device, ALCenum param, ALCsizei size, ALCint* values), (device, param, size, values))
VQ_FORWARD_TO_LIBRARY(kOpenAl, void*, alcGetProcAddress, (ALCdevice* device, const ALCchar* funcname), (device, funcname))
VQ_FORWARD_TO_LIBRARY(kOpenAl, ALCboolean, alcIsExtensionPresent, (ALCdevice* device, const ALCchar* extname), (device, extname))
VQ_FORWARD_TO_LIBRARY(kOpenAl, ALCboolean, alcMakeContextCurrent, (ALCcontext* context), (context))
// clang-format on
