#pragma once

/// The store editions that one program serves. The number in a name is its value.
enum class E_BuildType {
  // clang-format off
  Test,
  Build01, Build02, Build03, Build04, Build05, Build06, Build07, Build08, Build09, Build10,
  Build11, Build12, Build13, Build14, Build15, Build16, Build17, Build18, Build19, Build20,
  Build21, Build22, Build23, Build24, Build25, Build26, Build27, Build28, Build29, Build30,
  Build31, Build32, Build33, Build34, Build35, Build36, Build37, Build38, Build39, Build40,
  Build41, Build42, Build43, Build44, Build45, Build46, Build47, Build48, Build49, Build50,
  Build51, Build52, Build53, Build54, Build55, Build56, Build57, Build58, Build59, Build60,
  Build61, Build62, Build63, Build64, Build65, Build66, Build67,
  // clang-format on
};
