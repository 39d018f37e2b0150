# Installs the sound module where the installed program looks for it: lib/zizodaved/ beside the
# program's bin/ folder (SoundLoader::modulePathFor). For the packaging's install rules to include.
install(TARGETS zizodsound LIBRARY DESTINATION lib/zizodaved)
