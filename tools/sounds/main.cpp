/*
 * Renders all effects and the music into a folder given on the command line. Each sound is built,
 * mastered and written before the next file is begun. An exception ends the run with status 1 and
 * leaves the files already written.
 */
#include <sndfile.hh>

#include <filesystem>
#include <iostream>

#include "Mastering.h"

namespace {

using namespace sounds;

void WriteWave(const std::filesystem::path& path, const std::vector<Sound>& channels) {
  std::vector<float> interleaved;
  for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
    // The first channel sets the length, so the others must be at least as long.
    for (const Sound& channel : channels) interleaved.push_back(channel.samples[i]);
  }
  std::filesystem::create_directories(path.parent_path());
  SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels.size(), kSampleRate);
  if (file.write(interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
    throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
  }
}

void WriteAll(const std::filesystem::path& folder) {
  for (const auto group :
       {InterfaceEffects, BoardEffects, PropEffects, CheerEffects, RedBagEffects, PromotionEffects}) {
    // The division binds tighter than +=, so ".wav" is appended to the finished path. One channel
    // makes the effects mono.
    for (const Effect& effect : group()) WriteWave(folder / "se" / effect.name += ".wav", {Master(effect)});
  }
  const Stereo music = Master(SeasideTune());
  WriteWave(folder / "bgm" / "bg.wav", {music.left, music.right});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zefaro-sounds FOLDER\n";
    return 2;
  }
  try {
    WriteAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "zefaro-sounds: " << error.what() << '\n';
    return 1;
  }
}
