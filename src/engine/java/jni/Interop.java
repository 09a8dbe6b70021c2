package org.zefaro;

import java.lang.ref.Cleaner;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Map;

/** The Java half of the JNI back end: finds members by name, and carries listener calls to native code. */
final class Interop implements InvocationHandler {
  private static final Cleaner CLEANER = Cleaner.create();
  private static final Map<Class<?>, Class<?>> BOXES = Map.of(
      boolean.class, Boolean.class, int.class, Integer.class, long.class, Long.class,
      float.class, Float.class, double.class, Double.class);

  private final long listenerId;

  private Interop(long listenerId) {
    this.listenerId = listenerId;
  }

  private static native Object dispatch(long listenerId, String method, Object[] arguments);

  private static native void release(long listenerId);

  // JNI's own text functions speak a modified UTF-8 that breaks emoji, so texts cross as bytes.
  static String text(byte[] utf8) {
    return new String(utf8, StandardCharsets.UTF_8);
  }

  static byte[] bytes(Object value) {
    return value.toString().getBytes(StandardCharsets.UTF_8);
  }

  static Class<?> findClass(String name) throws ClassNotFoundException {
    return Class.forName(name, true, ClassLoader.getSystemClassLoader());
  }

  static String className(Object target) {
    return classOf(target).getName();
  }

  /** Calls a method of an instance, or a static method or constructor of a class. */
  static Object call(Object target, String name, Object[] arguments) throws Throwable {
    try {
      if (name.equals("<init>")) {
        for (Constructor<?> constructor : classOf(target).getConstructors()) {
          if (accepts(constructor, arguments)) return constructor.newInstance(arguments);
        }
      }
      for (Method method : classOf(target).getMethods()) {
        boolean reachable = !(target instanceof Class) || Modifier.isStatic(method.getModifiers());
        if (reachable && method.getName().equals(name) && accepts(method, arguments)) {
          method.trySetAccessible();  // a public method may belong to a class that is not public
          return method.invoke(target, arguments);
        }
      }
    } catch (InvocationTargetException thrown) {
      throw thrown.getCause();
    }
    throw new NoSuchMethodException(name + " for these " + arguments.length + " arguments");
  }

  static Object readField(Object target, String name) throws ReflectiveOperationException {
    Field field = classOf(target).getField(name);
    field.trySetAccessible();
    return field.get(target);
  }

  /** An object of that interface whose calls reach the native listener, which is released once Java has let go. */
  static Object newListener(Class<?> type, long listenerId) {
    Object proxy = Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new Interop(listenerId));
    CLEANER.register(proxy, () -> release(listenerId));
    return proxy;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] arguments) {
    if (method.getDeclaringClass() != Object.class) {
      return dispatch(listenerId, method.getName(), arguments == null ? new Object[0] : arguments);
    }
    switch (method.getName()) {
      case "equals": return proxy == arguments[0];
      case "hashCode": return System.identityHashCode(proxy);
      default: return "native " + Arrays.toString(proxy.getClass().getInterfaces());
    }
  }

  private static Class<?> classOf(Object target) {
    return target instanceof Class ? (Class<?>) target : target.getClass();
  }

  /** Numbers are not widened: an int fits an int parameter only, so the overload meant is the one called. */
  private static boolean accepts(Executable member, Object[] arguments) {
    Class<?>[] parameters = member.getParameterTypes();
    if (parameters.length != arguments.length) return false;
    for (int i = 0; i < parameters.length; ++i) {
      Class<?> wanted = BOXES.getOrDefault(parameters[i], parameters[i]);
      if (arguments[i] == null ? parameters[i].isPrimitive() : !wanted.isInstance(arguments[i])) return false;
    }
    return true;
  }
}
