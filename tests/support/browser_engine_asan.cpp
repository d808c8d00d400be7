// Sanitizer options of the test programs that show pages in the browser engine. The engine (a
// library outside this program, built without the sanitizer) frees some of its own objects with
// a sized delete of another size; that one check is off in these programs, every other stays on.

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
