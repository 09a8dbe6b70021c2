#ifdef __SANITIZE_ADDRESS__
// The leak check cannot follow a Java virtual machine's pointers, and crashes on its threads. The other checks stay on.
extern "C" int __lsan_is_turned_off() { return 1; }
#endif
